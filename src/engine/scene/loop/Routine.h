#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

struct RoutineTask;

/// When in a frame a waiting routine may go on.
enum class ResumePoint { AfterUpdates, AfterFixedStep, EndOfFrame };

/// What a routine can `co_await`, besides another routine.
struct Wait {
    ResumePoint point = ResumePoint::AfterUpdates;
    double untilGameTime = 0;
    double untilRealTime = 0;
};

inline Wait NextFrame() {
    return {};
}
/// Even a wait of zero lasts until the next frame.
Wait WaitForSeconds(float seconds);
Wait WaitForSecondsRealtime(float seconds);
inline Wait WaitForFixedUpdate() {
    return {ResumePoint::AfterFixedStep};
}
inline Wait WaitForEndOfFrame() {
    return {ResumePoint::EndOfFrame};
}

/// A coroutine on the main loop. It does nothing until it is handed to Component::StartRoutine or awaited by another.
///
/// Take parameters by value, and never make one from a capturing lambda. g++ 12 miscompiles a lambda or aggregate that
/// is written inside a `co_await` expression: build it in a named local first. To wait for a condition, write
/// `while (!ready) co_await NextFrame();`.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct WaitAwaiter : std::suspend_always {
            void await_suspend(Coroutine self) const;
            Wait wait;
        };
        struct ChildAwaiter : std::suspend_always {
            void await_suspend(Coroutine self) const;
            void await_resume() const;
            Coroutine child;
        };

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        static std::suspend_always initial_suspend() { return {}; }
        static std::suspend_always final_suspend() noexcept { return {}; }
        static void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
        static WaitAwaiter await_transform(Wait wait) { return {{}, wait}; }
        static ChildAwaiter await_transform(const Routine& child) { return {{}, child.m_coroutine}; }

        RoutineTask* task = nullptr;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : m_coroutine(std::exchange(other.m_coroutine, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (m_coroutine) m_coroutine.destroy();
    }

private:
    friend struct RoutineTask;

    explicit Routine(Coroutine coroutine) : m_coroutine(coroutine) {}

    Coroutine m_coroutine;
};

/// Refers to a started routine. Dropping it does not stop the routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : m_task(std::move(task)) {}

    bool IsRunning() const;
    /// A routine that stops itself still runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RoutineTask> m_task;
};

/// A routine that waits and then calls `action`: `StartRoutine(After(WaitForSeconds(1), ...))`. A wait in seconds
/// counts from the moment it is made.
Routine After(Wait wait, std::function<void()> action);

}  // namespace Engine
