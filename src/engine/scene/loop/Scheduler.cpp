/*
 * Runs coroutines as tasks, each with a stack of nested routines whose innermost one is resumed.
 * Awaiting a Wait records it in the task and ends the run; awaiting a Routine pushes it on the
 * stack, and the run goes on inside it. Runtime calls Resume at fixed points of the frame, and the
 * tasks due there continue.
 */
#include "engine/scene/loop/Scheduler.h"

#include "engine/scene/lifetime/Callback.h"
#include "engine/scene/loop/Time.h"

namespace Engine {
namespace {

/// Frame times do not add up exactly; a wait of one second should not cost a sixty-first frame.
constexpr double CLOCK_TOLERANCE = 1e-6;

}  // namespace

/// A started routine with the chain of routines that it is awaiting.
struct RoutineTask {
    explicit RoutineTask(Routine routine) : root(std::move(routine)) { Enter(root.m_coroutine); }

    bool IsOver() const { return stopped || stack.empty(); }

    bool IsDue(ResumePoint point) const {
        if (IsOver() || wait.point != point) return false;
        // The other points carry no time, so a routine waiting for the fixed step can go on
        // several times in one frame.
        if (point != ResumePoint::AfterUpdates) return true;
        // The frame check makes a routine that begins to wait during Update sit out this frame's
        // AfterUpdates, even when its times have passed.
        return Time::FrameCount() > waitingSince && Time::GameTime() + CLOCK_TOLERANCE >= wait.untilGameTime &&
               Time::RealTime() + CLOCK_TOLERANCE >= wait.untilRealTime;
    }

    void Enter(Routine::Coroutine coroutine) {
        // The promise keeps a plain pointer to the task, so a task must stay at one address; Start
        // creates it on the heap.
        coroutine.promise().task = this;
        stack.push_back(coroutine);
    }

    void RunToNextWait() {
        waiting = false;
        while (!waiting && !stack.empty()) {
            const Routine::Coroutine innermost = stack.back();
            innermost.resume();
            // If the routine awaited a child, it is not done and the child is now on top, to be
            // resumed next. If it is done, popping it lets the next turn continue its parent.
            if (innermost.done()) stack.pop_back();
        }
        // A child's exception is rethrown in its parent by await_resume, so only one that nobody
        // caught reaches the root and is reported here.
        if (const std::exception_ptr failure = root.m_coroutine.promise().failure) {
            Guarded("routine", [&] { std::rethrow_exception(failure); });
        }
    }

    Routine root;
    std::vector<Routine::Coroutine> stack;
    Wait wait;
    int waitingSince = 0;
    bool waiting = false;
    bool stopped = false;
};

Wait WaitForSeconds(float seconds) {
    return {.untilGameTime = Time::GameTime() + seconds};
}

Wait WaitForSecondsRealtime(float seconds) {
    return {.untilRealTime = Time::RealTime() + seconds};
}

Routine After(Wait wait, std::function<void()> action) {
    co_await wait;
    if (action) action();
}

void Routine::promise_type::WaitAwaiter::await_suspend(Coroutine self) const {
    RoutineTask& running = *self.promise().task;
    running.wait = wait;
    running.waiting = true;
    running.waitingSince = Time::FrameCount();
}

void Routine::promise_type::ChildAwaiter::await_suspend(Coroutine self) const {
    self.promise().task->Enter(child);
}

void Routine::promise_type::ChildAwaiter::await_resume() const {
    if (child.promise().failure) std::rethrow_exception(child.promise().failure);
}

bool RoutineHandle::IsRunning() const {
    const auto task = m_task.lock();
    return task && !task->IsOver();
}

void RoutineHandle::Stop() const {
    // Only marks the task; its coroutine frames and their locals live until Resume erases it and
    // the last reference goes.
    if (const auto task = m_task.lock()) task->stopped = true;
}

RoutineHandle Scheduler::Start(Routine routine, std::vector<RoutineHandle>& started) {
    const auto task = std::make_shared<RoutineTask>(std::move(routine));
    m_tasks.push_back(task);
    started.emplace_back(task);
    // The routine may start others and make m_tasks reallocate, which leaves the task itself in
    // place.
    task->RunToNextWait();
    return RoutineHandle(task);
}

void Scheduler::Resume(ResumePoint point) {
    // By index and only up to the present count: a routine may start others.
    for (size_t i = 0, count = m_tasks.size(); i < count; ++i) {
        if (m_tasks[i]->IsDue(point)) m_tasks[i]->RunToNextWait();
    }
    std::erase_if(m_tasks, [](const auto& task) { return task->IsOver(); });
}

}  // namespace Engine
