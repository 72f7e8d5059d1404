#pragma once

#include <functional>
#include <memory>

namespace Platform {

/// Work off the main thread. Tasks run one after another, and the main thread hears of their end only at the start of a
/// frame. A test waits for all tasks between frames, so there a task always ends on the frame after it was started.
class Workers {
public:
    Workers();
    /// Finishes the tasks that were started, and drops their `done`.
    ~Workers();

    /// `task` runs on the worker thread and may not touch the app's state; if it throws, that is logged.
    /// Either way `done` then runs in `Pump`. Both are destroyed on the main thread.
    void Run(std::function<void()> task, std::function<void()> done = {});

    /// Calls the `done` of every finished task, oldest first.
    void Pump();
    void WaitUntilIdle();

private:
    struct Shared;
    std::unique_ptr<Shared> m_shared;
};

}  // namespace Platform
