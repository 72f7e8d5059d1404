/*
 * Owns the app's state and fixes the order of work within a frame. Step advances the clocks, lets
 * scenes and first-frame hooks go first, catches up on fixed steps, then runs input, updates and
 * routines, and destroys what was doomed before presenting and drawing. The systems are reached
 * through their own Get, so they work only while a Runtime exists.
 */
#include "engine/scene/loop/Runtime.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/assets/Assets.h"
#include "engine/scene/lifetime/Callback.h"
#include "engine/scene/loop/Input.h"
#include "engine/scene/loop/Lifecycle.h"
#include "engine/scene/loop/Scheduler.h"
#include "engine/scene/loop/Time.h"

namespace Engine {
namespace {

struct QuitState : AppState<QuitState> {
    bool quitting = false;
};

// Raises a phase under Guarded, under the label "frame".
void Run(const Event<>& phase) {
    Guarded("frame", [&] { phase.Raise(); });
}

}  // namespace

Runtime::Runtime(std::vector<std::filesystem::path> assetFolders) {
    Provide(std::make_shared<Assets>(std::move(assetFolders)));
    // Made first so that they end last: the destructors of everything else may still use them.
    State<QuitState>();
    State<Time>();
    State<FrameEvents>();
    State<Lifecycle>();
    State<Scenes>();
    State<Scheduler>();
}

Runtime::~Runtime() {
    // Set before the scenes go, so that destroy hooks already see IsQuitting as true. Since Quit
    // returns early once this is set, a Quit called from those hooks notifies nobody.
    QuitState::Get().quitting = true;
    Scenes::Get().DestroyEverything();
    // Stopped routines still hold their locals, which may refer to any of the app's state.
    Scheduler::Get().Resume(ResumePoint::EndOfFrame);
    m_state.Clear();
}

void Runtime::Step(double realSeconds) {
    Time& time = Time::Get();
    const FrameEvents& frame = FrameEvents::Get();
    Lifecycle& lifecycle = Lifecycle::Get();
    Scheduler& routines = Scheduler::Get();

    // The clocks move once, before anything else, so all later phases agree on the time.
    time.BeginFrame(realSeconds);
    Run(frame.Begin);
    Scenes::Get().FinishLoads();
    lifecycle.RunFirstFrameHooks();

    // Runs zero or more times a frame, depending on how much game time has piled up.
    while (time.TakeFixedStep()) {
        lifecycle.RunOnStarted(&Component::FixedUpdate);
        Run(frame.FixedStep);
        routines.Resume(ResumePoint::AfterFixedStep);
    }

    Input::Get().BeginFrame();
    Run(frame.Pointer);
    lifecycle.RunOnStarted(&Component::Update);
    routines.Resume(ResumePoint::AfterUpdates);
    Run(frame.Animate);
    lifecycle.RunOnStarted(&Component::LateUpdate);

    Scenes::Get().FinishUnloads();
    // Comes after the updates and late updates, so objects doomed there are gone before Present
    // and Draw.
    lifecycle.FinishDestruction();
    Run(frame.Present);
    Run(frame.Draw);
    routines.Resume(ResumePoint::EndOfFrame);
}

void Runtime::Pause(bool paused) {
    Lifecycle::Get().Notify([&](Component& component) { component.OnApplicationPause(paused); });
}

void Runtime::Focus(bool focused) {
    Lifecycle::Get().Notify([&](Component& component) { component.OnApplicationFocus(focused); });
}

void Runtime::Quit() {
    // Only the first call notifies; repeated ones find the flag set.
    if (std::exchange(QuitState::Get().quitting, true)) return;
    Lifecycle::Get().Notify([](Component& component) { component.OnApplicationQuit(); });
}

bool Runtime::IsQuitting() {
    return QuitState::Get().quitting;
}

}  // namespace Engine
