#include "support/VirtualDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include "support/Process.h"

namespace Testing {
namespace {

/// Xvfb picks a free display and writes its number into `numberOut`.
pid_t StartServer(int numberOut) {
    std::string descriptor = std::to_string(numberOut);
    // Without -noreset the server starts over whenever its last client leaves, and meanwhile refuses the next.
    const char* command[] = {"Xvfb",      "-displayfd", descriptor.c_str(), "-screen", "0", "800x600x24",
                             "-nolisten", "tcp",        "-noreset",         nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) {
        posix_spawn_file_actions_addopen(&actions, stream, "/dev/null", O_WRONLY, 0);
    }
    pid_t server = 0;
    const int error = posix_spawnp(&server, command[0], &actions, nullptr, const_cast<char**>(command), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error("cannot start Xvfb");
    return server;
}

}  // namespace

VirtualDisplay::VirtualDisplay() {
    int number[2];
    if (pipe(number) != 0) throw std::runtime_error("no pipe for Xvfb");
    fcntl(number[0], F_SETFD, FD_CLOEXEC);
    m_server = StartServer(number[1]);
    close(number[1]);
    // The number and its newline come in two writes. Closing the pipe between them would end the server, which takes
    // a failed write as fatal.
    std::string digits;
    pollfd ready{number[0], POLLIN, 0};
    for (char byte = 0; !digits.ends_with('\n') && poll(&ready, 1, 30'000) == 1 && read(number[0], &byte, 1) == 1;) {
        digits += byte;
    }
    close(number[0]);
    if (!digits.ends_with('\n')) throw std::runtime_error("Xvfb did not start");
    digits.pop_back();
    m_name = ":" + digits;
}

VirtualDisplay::~VirtualDisplay() {
    kill(m_server, SIGTERM);
    Await(m_server);
}

bool VirtualDisplay::HasWindow(const std::string& title) const {
    const std::string command = "DISPLAY=" + m_name + " xdotool search --name '" + title + "' >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

}  // namespace Testing
