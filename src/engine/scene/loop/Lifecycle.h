#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/lifetime/AppState.h"

namespace Engine {

/// Calls the components' hooks and carries out destruction. Only the scene core uses it.
class Lifecycle : public AppState<Lifecycle> {
public:
    using Hook = void (Component::*)();

    /// Runs the created, enabled or disabled hook that the component's present flags call for.
    void Refresh(Component& component);

    void RunFirstFrameHooks();
    /// Runs a per-frame hook on the enabled components that have had their first frame, in creation order.
    void RunOnStarted(Hook hook);
    void Notify(const std::function<void(Component&)>& notification);

    void DestroyLater(SceneObject& object) { m_doomedObjects.emplace_back(&object); }
    void DestroyLater(Component& component) { m_doomedComponents.emplace_back(&component); }
    /// The hooks run and the handles die now; the memory stays until the frame's destruction is finished.
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    void FinishDestruction();

private:
    static void RunDestroyHooks(Component& component);
    static void Expire(SceneObject& object);

    std::vector<Component*> m_created;
    std::vector<Handle<SceneObject>> m_doomedObjects;
    std::vector<Handle<Component>> m_doomedComponents;
    std::vector<std::unique_ptr<SceneObject>> m_deadObjects;
    std::vector<std::unique_ptr<Component>> m_deadComponents;
};

}  // namespace Engine
