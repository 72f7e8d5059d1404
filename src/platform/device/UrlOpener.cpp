#include "platform/device/UrlOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <strings.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/data/Encoding.h"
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

/// What the program printed, to be told with its failure: its lines, trimmed and joined, and cut short.
class Output {
public:
    void Add(std::string_view line) {
        const size_t start = line.find_first_not_of(" \t\r");
        if (start == std::string_view::npos) return;
        line = line.substr(start, line.find_last_not_of(" \t\r") + 1 - start);
        const std::scoped_lock lock(m_mutex);
        if (m_text.size() > SHOWN) return;
        if (!m_text.empty()) m_text += "; ";
        m_text += line.substr(0, SHOWN + 1);
    }

    void Close() {
        const std::scoped_lock lock(m_mutex);
        m_closed = true;
        m_ended.notify_all();
    }

    /// What has been printed once the pipe is closed, or after a while: a browser that the program started may keep
    /// it open.
    std::string Wait() {
        std::unique_lock lock(m_mutex);
        m_ended.wait_for(lock, std::chrono::milliseconds(500), [this] { return m_closed; });
        if (m_text.size() <= SHOWN) return m_text;
        size_t end = SHOWN;
        while (end > 0 && IsUtf8Continuation(m_text[end])) --end;
        return m_text.substr(0, end) + "...";
    }

private:
    static constexpr size_t SHOWN = 300;

    std::mutex m_mutex;
    std::condition_variable m_ended;
    bool m_closed = false;
    std::string m_text;
};

/// Each line at the debug level, as the program's own complaints would only alarm the player.
void ReadLines(int pipe, const std::string& program, Output& output) {
    std::string pending;
    std::array<char, 4096> buffer{};
    const auto take = [&](std::string_view line) {
        Log::Debug("{}: {}", program, line);
        output.Add(line);
    };
    for (;;) {
        const ssize_t length = read(pipe, buffer.data(), buffer.size());
        if (length < 0 && errno == EINTR) continue;
        if (length <= 0) break;
        pending.append(buffer.data(), static_cast<size_t>(length));
        for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
            take(std::string_view(pending).substr(0, end));
        }
    }
    if (!pending.empty()) take(pending);
    close(pipe);
    output.Close();
}

bool Spawn(std::string program, std::string argument, UrlOpener::Failed failed) {
    std::array<int, 2> output{};
    if (pipe2(output.data(), O_CLOEXEC) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
    // A session of its own, or a Ctrl-C meant for the game would close the player's browser.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    const std::array<char*, 3> arguments = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), &actions, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    if (error != 0) {
        close(output[0]);
        return false;
    }

    // The program may last as long as the browser does, so nobody can wait for it but threads of their own. The
    // browser may keep the pipe open after the program has ended, so one reads it and another waits.
    auto printed = std::make_shared<Output>();
    std::thread([pipe = output[0], program, printed] { ReadLines(pipe, program, *printed); }).detach();
    std::thread([child, program, argument, printed, failed = std::move(failed)] {
        int status = 0;
        while (waitpid(child, &status, 0) < 0) {
            if (errno != EINTR) return;
        }
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
        const std::string said = printed->Wait();
        Log::Warning("{} could not open {}; it ended with status {}{}{}", program, argument,
                     WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), said.empty() ? "" : ": ", said);
        failed();
    }).detach();
    return true;
}

}  // namespace

struct UrlOpener::Failures {
    std::mutex mutex;
    std::vector<std::string> urls;
};

UrlOpener::UrlOpener(Launcher launcher) : m_launcher(std::move(launcher)), m_failures(std::make_shared<Failures>()) {}

UrlOpener::Launcher UrlOpener::ProgramLauncher(std::string program) {
    return [program = std::move(program)](const std::string& url, Failed failed) {
        return Spawn(program, url, std::move(failed));
    };
}

bool UrlOpener::Open(const std::string& url) {
    if (!MayOpen(url)) {
        Log::Warning("Refused to open \"{}\": not an https, http or mailto address", url);
        return false;
    }
    Failed failed = [failures = m_failures, url] {
        const std::scoped_lock lock(failures->mutex);
        failures->urls.push_back(url);
    };
    if (!m_launcher(url, failed)) {
        Log::Warning("No program could be started to open {}", url);
        failed();
        return false;
    }
    m_opened = true;
    return true;
}

void UrlOpener::Pump() {
    std::vector<std::string> urls;
    {
        const std::scoped_lock lock(m_failures->mutex);
        urls = std::exchange(m_failures->urls, {});
    }
    for (const std::string& url : urls) {
        if (m_onFailure) m_onFailure(url);
    }
}

}  // namespace Platform
