/*
 * Starts the task on its own thread at once and lets a routine poll it frame by frame without
 * blocking.
 */
#include "core/utils/WaitForThreadedTask.h"

#include <sys/resource.h>
#include <unistd.h>

namespace TQCore::Utils {
namespace {

void LowerThisThread(ThreadPriority priority) {
    if (priority == ThreadPriority::Normal) return;
    // On Linux this applies to the one thread whose id is given, and a higher value means a lower
    // priority.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), priority == ThreadPriority::Lowest ? 10 : 5);
}

}  // namespace

WaitForThreadedTask::WaitForThreadedTask(std::function<void()> task, ThreadPriority priority)
    : m_result(std::async(std::launch::async, [task = std::move(task), priority] {
          LowerThisThread(priority);
          task();
      })) {}

bool WaitForThreadedTask::IsRunning() const {
    return m_result.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

Engine::Routine WaitForThreadedTask::Wait() const {
    do {
        co_await Engine::NextFrame();
    } while (IsRunning());
    // Does not block here, as the loop ends only when the result is ready.
    m_result.get();
}

}  // namespace TQCore::Utils
