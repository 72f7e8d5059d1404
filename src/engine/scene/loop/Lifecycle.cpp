/*
 * Tracks which components have been created and turns changes in their flags into hook calls, then
 * takes objects apart in two stages. Refresh enters a component in m_created when it first becomes
 * active, and the frame passes walk that list by index, so a hook may append to it meanwhile.
 * DestroyNow runs the hooks and expires the handles at once but parks the owning pointers in the
 * dead lists. The raw pointers in m_created thus stay valid until FinishDestruction drops them and
 * frees the memory.
 */
#include "engine/scene/loop/Lifecycle.h"

#include <algorithm>

#include "engine/scene/lifetime/Callback.h"
#include "engine/scene/lifetime/TypeName.h"

namespace Engine {
namespace {

template <class Hook>
void Call(Component& component, const Hook& hook) {
    try {
        std::invoke(hook, component);
    } catch (const std::exception& error) {
        LogFailure(TypeName(typeid(component)) + " on " + component.Object().Path(), error);
    }
}

}  // namespace

void Lifecycle::Refresh(Component& component) {
    if (component.m_destroying) return;
    const SceneObject& object = component.Object();
    // The flag is set before the hook runs, so a Refresh made from inside OnCreated does not call
    // it again.
    if (object.IsActiveInHierarchy() && !std::exchange(component.m_created, true)) {
        m_created.push_back(&component);
        Call(component, &Component::OnCreated);
        // OnCreated may have destroyed its own component, which must not be enabled after its
        // destroy hooks.
        if (component.m_destroying) return;
    }
    if (!object.IsActiveInHierarchy()) component.StopAllRoutines();

    // The active and enabled states are read only now because OnCreated may have changed them.
    const bool running = object.IsActiveInHierarchy() && component.m_enabled;
    if (running != std::exchange(component.m_running, running)) {
        Call(component, running ? &Component::OnEnabled : &Component::OnDisabled);
    }
}

void Lifecycle::RunFirstFrameHooks() {
    // By index: those that the hooks create are reached in the same pass.
    for (size_t i = 0; i < m_created.size(); ++i) {
        Component& component = *m_created[i];
        // A component that is not running keeps m_started false, so it gets this hook in a later
        // pass, once it runs.
        if (component.m_running && !std::exchange(component.m_started, true)) Call(component, &Component::OnFirstFrame);
    }
}

void Lifecycle::RunOnStarted(Hook hook) {
    // The count is taken beforehand, so components created by these hooks wait for the next pass.
    for (size_t i = 0, count = m_created.size(); i < count; ++i) {
        Component& component = *m_created[i];
        if (component.m_running && component.m_started) Call(component, hook);
    }
}

void Lifecycle::Notify(const std::function<void(Component&)>& notification) {
    for (size_t i = 0, count = m_created.size(); i < count; ++i) {
        Component& component = *m_created[i];
        // Disabled components are told too, as long as their object is active.
        if (component.IsAlive() && component.Object().IsActiveInHierarchy()) Call(component, notification);
    }
}

void Lifecycle::DestroyNow(SceneObject& object) {
    if (std::exchange(object.m_destroying, true)) return;
    // Again until nothing is left: a destroy hook may add to the very tree that is going.
    for (bool found = true; found && object.IsAlive();) {
        found = false;
        for (Component* component : object.GetComponentsInChildren<Component>(Inactive::Include)) {
            // An earlier hook in this pass may have destroyed this component or moved its object
            // out of the tree.
            if (component->m_destroying || !component->Object().IsWithin(object)) continue;
            found = true;
            RunDestroyHooks(*component);
        }
    }
    if (!object.IsAlive()) return;  // a hook destroyed an ancestor
    Expire(object);
    m_deadObjects.push_back(object.Detach());
}

void Lifecycle::DestroyNow(Component& component) {
    if (component.m_destroying) return;
    RunDestroyHooks(component);
    component.Expire();
    auto& siblings = component.Object().m_components;
    const auto owned = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    // Ownership moves out before the erase, which then removes only an empty pointer and not the
    // component.
    m_deadComponents.push_back(std::move(*owned));
    siblings.erase(owned);
}

void Lifecycle::FinishDestruction() {
    while (!m_doomedObjects.empty() || !m_doomedComponents.empty()) {
        // Each list is emptied before its hooks run, so whatever they doom lands in the fresh list
        // and the outer loop takes it in the same call.
        for (const auto& component : std::exchange(m_doomedComponents, {})) {
            if (component) DestroyNow(*component);
        }
        for (const auto& object : std::exchange(m_doomedObjects, {})) {
            if (object) DestroyNow(*object);
        }
    }
    if (m_deadObjects.empty() && m_deadComponents.empty()) return;
    // This has to come before the lists are cleared, since IsAlive reads the component's own
    // memory.
    std::erase_if(m_created, [](const Component* component) { return !component->IsAlive(); });
    m_deadComponents.clear();
    m_deadObjects.clear();
}

void Lifecycle::RunDestroyHooks(Component& component) {
    // Set first, so that Refresh or DestroyNow called from the hooks below returns at once.
    component.m_destroying = true;
    if (std::exchange(component.m_running, false)) Call(component, &Component::OnDisabled);
    if (component.m_created) Call(component, &Component::OnDestroyed);
    component.StopAllRoutines();
}

void Lifecycle::Expire(SceneObject& object) {
    object.m_destroying = true;
    object.m_activeInHierarchy = false;
    object.Expire();
    for (const auto& component : object.m_components) component->Expire();
    for (const auto& child : object.m_children) Expire(*child);
}

}  // namespace Engine
