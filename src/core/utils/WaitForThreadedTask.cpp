#include "core/utils/WaitForThreadedTask.h"

#include <sys/resource.h>
#include <unistd.h>

namespace TQCore::Utils {
namespace {

/// How long a frame lingers for the task. It keeps a loop that runs faster than real time from leaving the task behind.
constexpr std::chrono::milliseconds GRACE_PER_FRAME{4};

void LowerThisThread(ThreadPriority priority) {
    if (priority == ThreadPriority::Normal) return;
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
    } while (m_result.wait_for(GRACE_PER_FRAME) != std::future_status::ready);
    m_result.get();
}

}  // namespace TQCore::Utils
