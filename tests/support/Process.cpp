/*
 * Starts child programs for tests and collects their endings. Launch builds the argument and
 * environment arrays, sends both output streams into one descriptor, and hands back a process id.
 * That id can be polled with HasEnded until Await reaps the child.
 */
#include "support/Process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace Testing {

std::filesystem::path BuiltProgram(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

namespace {

// The changes go first, and an inherited variable follows when no change begins with its name and
// '='. A change "DISPLAY=:3" so displaces "DISPLAY=:0" but leaves "DISPLAYS=1" alone.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& changes) {
    std::vector<std::string> variables = changes;
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view name = std::string_view(*variable).substr(0, std::string_view(*variable).find('='));
        const auto changed = [&](const std::string& change) { return change.starts_with(std::string(name) + '='); };
        if (std::ranges::none_of(changes, changed)) variables.emplace_back(*variable);
    }
    return variables;
}

// The pointers borrow from `words`, which must stay alive and unchanged while they are in use.
std::vector<char*> Pointers(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

pid_t Launch(std::vector<std::string> command, int output, const std::vector<std::string>& environment) {
    const std::vector<char*> arguments = Pointers(command);
    std::vector<std::string> variables = EnvironmentWith(environment);
    const std::vector<char*> variablePointers = Pointers(variables);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) posix_spawn_file_actions_adddup2(&actions, output, stream);
    pid_t process = 0;
    const int error =
        posix_spawnp(&process, arguments[0], &actions, nullptr, arguments.data(), variablePointers.data());
    posix_spawn_file_actions_destroy(&actions);
    // The child has its own copies as its two output streams, so this one goes even when the start
    // failed.
    close(output);
    if (error != 0) throw std::runtime_error("cannot start " + command[0]);
    return process;
}

int Await(pid_t process) {
    int status = 0;
    waitpid(process, &status, 0);
    return status;
}

bool HasEnded(pid_t process) {
    // WNOWAIT leaves the ending for Await to collect, and `si_pid` stays 0 while the child runs. A
    // failing waitid counts as ended.
    siginfo_t ending{};
    return waitid(P_PID, process, &ending, WEXITED | WNOHANG | WNOWAIT) != 0 || ending.si_pid != 0;
}

}  // namespace Testing
