#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace Platform {

/// Runs a program, given by its full path, and waits for it. What it prints is discarded.
bool RunsSuccessfully(std::vector<const char*> command);

/// How a task run by `RunUntilSignalled` ended.
struct SignalledRun {
    bool succeeded = false;
    /// The SIGINT, SIGTERM or SIGHUP that ended it.
    std::optional<int> signal;
};

/// Runs `task` in a child process and process group of its own, and waits for it to return. A SIGINT, SIGTERM or
/// SIGHUP that comes meanwhile ends that group at once, with every process the task has started, and is handed back
/// instead of reaching the program's own handlers. For a task that waits on a person, such as a message box.
SignalledRun RunUntilSignalled(const std::function<bool()>& task);

}  // namespace Platform
