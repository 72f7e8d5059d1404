#include "platform/device/UrlOpener.h"

#include <spawn.h>
#include <strings.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <thread>

#include "platform/diagnostics/Log.h"

namespace Platform {
namespace {

constexpr std::array<std::string_view, 3> PREFIXES = {"https://", "http://", "mailto:"};

bool MayOpen(const std::string& url) {
    const auto begins = [&](std::string_view prefix) {
        return url.size() > prefix.size() && strncasecmp(url.c_str(), prefix.data(), prefix.size()) == 0;
    };
    const auto isControl = [](unsigned char c) { return c < ' ' || c == 0x7f; };
    return std::ranges::any_of(PREFIXES, begins) && std::ranges::none_of(url, isControl);
}

bool Spawn(std::string program, std::string argument) {
    // A session of its own, or a Ctrl-C meant for the game would close the player's browser.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    const std::array<char*, 3> arguments = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), nullptr, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    if (error != 0) return false;

    // The program may last as long as the browser does, so nobody can wait for it but a thread of its own.
    std::thread([child] {
        while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace

UrlOpener::Launcher UrlOpener::ProgramLauncher(std::string program) {
    return [program = std::move(program)](const std::string& url) { return Spawn(program, url); };
}

bool UrlOpener::Open(const std::string& url) {
    if (!MayOpen(url)) {
        Log::Warning("Refused to open \"{}\": not an https, http or mailto address", url);
        return false;
    }
    if (!m_launcher(url)) {
        Log::Warning("No program could be started to open {}", url);
        return false;
    }
    m_opened = true;
    return true;
}

}  // namespace Platform
