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

/// Runs `task` in a child process and process group of its own, and waits for it to return. An ending signal (which
/// this catches from now on, see EndingSignals.h) that comes meanwhile ends that group at once, with every process the
/// task has started, and is handed back. One that came before, however long ago, does so as soon as the child exists.
/// For a task that waits on a person, such as a message box, or on anything that may never answer.
SignalledRun RunUntilSignalled(const std::function<bool()>& task);

}  // namespace Platform
