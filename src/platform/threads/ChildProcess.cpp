#include "platform/threads/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>

namespace Platform {

bool RunsSuccessfully(std::vector<const char*> command) {
    command.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) {
        posix_spawn_file_actions_addopen(&actions, stream, "/dev/null", O_WRONLY, 0);
    }
    pid_t child = 0;
    const int error = posix_spawn(&child, command[0], &actions, nullptr, const_cast<char**>(command.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) return false;

    int status = -1;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return status == 0;
}

namespace {

constexpr std::array ENDING_SIGNALS = {SIGINT, SIGTERM, SIGHUP};

// Where the handlers below write the signal's number. A signal handler can reach nothing else.
int s_signalWriter = -1;

void PassOn(int signal) {
    const int saved = errno;
    const auto number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = write(s_signalWriter, &number, 1);
    errno = saved;
}

/// Sends the ending signals into a pipe while it lives, whichever thread they reach, and puts the handlers back after.
class SignalPipe {
public:
    SignalPipe() {
        if (pipe2(m_ends.data(), O_CLOEXEC | O_NONBLOCK) != 0) return;
        s_signalWriter = m_ends[1];
        struct sigaction passOn {};
        passOn.sa_handler = PassOn;
        passOn.sa_flags = SA_RESTART;
        for (size_t i = 0; i < ENDING_SIGNALS.size(); ++i) sigaction(ENDING_SIGNALS[i], &passOn, &m_previous[i]);
    }
    ~SignalPipe() {
        if (m_ends[0] < 0) return;
        for (size_t i = 0; i < ENDING_SIGNALS.size(); ++i) sigaction(ENDING_SIGNALS[i], &m_previous[i], nullptr);
        s_signalWriter = -1;
        for (const int end : m_ends) close(end);
    }
    SignalPipe(const SignalPipe&) = delete;
    SignalPipe& operator=(const SignalPipe&) = delete;

    int Reader() const { return m_ends[0]; }

private:
    std::array<int, 2> m_ends{-1, -1};
    std::array<struct sigaction, ENDING_SIGNALS.size()> m_previous{};
};

[[noreturn]] void RunAsChild(const std::function<bool()>& task) {
    setpgid(0, 0);
    for (const int signal : ENDING_SIGNALS) std::signal(signal, SIG_DFL);
    // Neither buffers nor destructors of the parent's are the child's to flush or run.
    _exit(task() ? EXIT_SUCCESS : EXIT_FAILURE);
}

bool HasEnded(pid_t child) {
    siginfo_t ending{};
    return waitid(P_PID, child, &ending, WEXITED | WNOHANG | WNOWAIT) != 0 || ending.si_pid != 0;
}

bool Succeeded(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

/// The signal that came before the child ended, if one did.
std::optional<int> AwaitEndOrSignal(pid_t child, const SignalPipe& signals) {
    const int childEnd = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
    // Poll passes over a descriptor of -1: without one for the child, it is looked at ten times a second.
    std::array<pollfd, 2> awaited{pollfd{signals.Reader(), POLLIN, 0}, pollfd{childEnd, POLLIN, 0}};
    std::optional<int> signal;
    while (!signal && !HasEnded(child)) {
        poll(awaited.data(), awaited.size(), childEnd < 0 ? 100 : -1);
        if (unsigned char number = 0; read(signals.Reader(), &number, 1) == 1) signal = number;
    }
    if (childEnd >= 0) close(childEnd);
    return signal;
}

}  // namespace

SignalledRun RunUntilSignalled(const std::function<bool()>& task) {
    const SignalPipe signals;
    const pid_t child = fork();
    if (child == 0) RunAsChild(task);
    if (child < 0) return {task(), std::nullopt};
    // Either side may get here first; the group must exist before it can be ended.
    setpgid(child, child);
    const std::optional<int> signal = AwaitEndOrSignal(child, signals);
    if (signal && kill(-child, SIGKILL) != 0) kill(child, SIGKILL);
    const bool succeeded = Succeeded(child);
    return {succeeded && !signal, signal};
}

}  // namespace Platform
