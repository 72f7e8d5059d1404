#include "support/VirtualDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <fmt/format.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "support/Process.h"

namespace Testing {
namespace {

/// Xvfb picks a free display and writes its number into `numberOut`, which it inherits.
pid_t StartServer(int numberOut) {
    // Without -noreset the server starts over whenever its last client leaves, and meanwhile refuses the next.
    return Launch(
        {"Xvfb", "-displayfd", std::to_string(numberOut), "-screen", "0",
         fmt::format("{}x{}x24", VirtualDisplay::WIDTH, VirtualDisplay::HEIGHT), "-nolisten", "tcp", "-noreset"},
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
    return std::system(ForWindow(title, "true").c_str()) == 0;
}

std::optional<VirtualDisplay::Area> VirtualDisplay::WindowArea(const std::string& title) const {
    const std::unique_ptr<FILE, int (*)(FILE*)> shell(
        popen(ForWindow(title, "xdotool getwindowgeometry --shell $w").c_str(), "r"), pclose);
    if (!shell) return std::nullopt;
    // Such as "WINDOW=2097155", "X=175", "Y=-87", "WIDTH=450", "HEIGHT=862", "SCREEN=0", a line each.
    Area area;
    int found = 0;
    for (char line[64]; std::fgets(line, sizeof line, shell.get());) {
        found += std::sscanf(line, "X=%d", &area.x) + std::sscanf(line, "Y=%d", &area.y) +
                 std::sscanf(line, "WIDTH=%d", &area.width) + std::sscanf(line, "HEIGHT=%d", &area.height);
    }
    return found == 4 ? std::optional(area) : std::nullopt;
}

std::string VirtualDisplay::ForWindow(const std::string& title, const std::string& command) const {
    // xdotool's search by name passes over a title stored as SDL stores it in a UTF-8 locale; its search by class
    // lists every window, and each one's title is read apart.
    return fmt::format(
        "export DISPLAY={}; for w in $(xdotool search --class ''); do "
        "xdotool getwindowname $w | grep -qF '{}' && {} && exit 0; done 2>/dev/null; exit 1",
        m_name, title, command);
}

}  // namespace Testing
