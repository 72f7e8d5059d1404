#pragma once

#include <functional>
#include <future>

#include "engine/scene/loop/Routine.h"

namespace TQCore::Utils {

enum class ThreadPriority { Lowest, BelowNormal, Normal };

/// Runs a task on a thread of its own while a routine waits for it:
///
///     WaitForThreadedTask decoding([&] { tree = Decode(text); });
///     co_await decoding.Wait();
///
/// The destructor waits for the task, so the task may use locals that were declared before this object.
class WaitForThreadedTask {
public:
    explicit WaitForThreadedTask(std::function<void()> task, ThreadPriority priority = ThreadPriority::Normal);

    /// Once it is false, everything that the task wrote can be read.
    bool IsRunning() const;
    /// Lasts at least one frame, and rethrows what the task threw.
    Engine::Routine Wait() const;

private:
    std::shared_future<void> m_result;
};

}  // namespace TQCore::Utils
