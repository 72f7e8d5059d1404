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

#include "platform/threads/EndingSignals.h"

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

[[noreturn]] void RunAsChild(const std::function<bool()>& task) {
    setpgid(0, 0);
    for (const int signal : ENDING_SIGNALS) std::signal(signal, SIG_DFL);
    // Neither buffers nor destructors of the parent's are the child's to flush or run, nor its catch blocks to reach.
    bool succeeded = false;
    try {
        succeeded = task();
    } catch (...) {
    }
    _exit(succeeded ? EXIT_SUCCESS : EXIT_FAILURE);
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
std::optional<int> AwaitEndOrSignal(pid_t child) {
    const int childEnd = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
    // Poll passes over a descriptor of -1: without one for the child, it is looked at ten times a second.
    std::array<pollfd, 2> awaited{pollfd{EndingSignalDescriptor(), POLLIN, 0}, pollfd{childEnd, POLLIN, 0}};
    std::optional<int> signal = FirstEndingSignal();
    while (!signal && !HasEnded(child)) {
        poll(awaited.data(), awaited.size(), childEnd < 0 ? 100 : -1);
        signal = FirstEndingSignal();
    }
    if (childEnd >= 0) close(childEnd);
    return signal;
}

}  // namespace

SignalledRun RunUntilSignalled(const std::function<bool()>& task) {
    CatchEndingSignals();
    // A parent that ended at once would leave the child, in a group of its own, behind.
    const AnsweringEndingSignals answering;
    const pid_t child = fork();
    if (child == 0) RunAsChild(task);
    if (child < 0) return {task(), std::nullopt};
    // Either side may get here first; the group must exist before it can be ended.
    setpgid(child, child);
    const std::optional<int> signal = AwaitEndOrSignal(child);
    if (signal && kill(-child, SIGKILL) != 0) kill(child, SIGKILL);
    const bool succeeded = Succeeded(child);
    return {succeeded && !signal, signal};
}

}  // namespace Platform
