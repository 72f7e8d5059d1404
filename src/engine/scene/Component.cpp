/*
 * Passes changes in a component's state on to Lifecycle and its routines to Scheduler, keeping
 * handles to the routines so that they can be stopped together.
 */
#include "engine/scene/Component.h"

#include "engine/scene/loop/Lifecycle.h"
#include "engine/scene/loop/Scheduler.h"

namespace Engine {

void Component::SetEnabled(bool enabled) {
    m_enabled = enabled;
    // Before creation only the flag is recorded.
    if (m_created) Lifecycle::Get().Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (m_destroying || !Object().IsActiveInHierarchy()) return {};
    // Drops the handles of finished routines, so the list does not grow with each start.
    std::erase_if(m_routines, [](const RoutineHandle& started) { return !started.IsRunning(); });
    return Scheduler::Get().Start(std::move(routine), m_routines);
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& routine : m_routines) routine.Stop();
    m_routines.clear();
}

void Component::DestroyComponent() {
    Lifecycle::Get().DestroyLater(*this);
}

void Component::DestroyComponentImmediately() {
    Lifecycle::Get().DestroyNow(*this);
}

}  // namespace Engine
