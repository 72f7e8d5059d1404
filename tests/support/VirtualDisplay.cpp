#include "support/VirtualDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include "support/Process.h"

namespace Testing {
namespace {

/// Xvfb picks a free display and writes its number into `numberOut`, which it inherits.
pid_t StartServer(int numberOut) {
    // Without -noreset the server starts over whenever its last client leaves, and meanwhile refuses the next.
    return Launch(
        {"Xvfb", "-displayfd", std::to_string(numberOut), "-screen", "0", "800x600x24", "-nolisten", "tcp", "-noreset"},
        open("/dev/null", O_WRONLY | O_CLOEXEC));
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
