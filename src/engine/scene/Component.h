#pragma once

#include <vector>

#include "engine/scene/lifetime/Handle.h"
#include "engine/scene/loop/Routine.h"

namespace Engine {

class SceneObject;
template <class T>
class Fields;

/// Behaviour or data on a scene object. A class that templates can name has a `REGISTER_COMPONENT` line in its source
/// file, and lists its editor-set fields and named operations in a `static void Describe(Fields<T>&)`.
///
/// Hooks run object by object, parents first, so in `OnCreated` the other components of a template have their fields
/// but may not have had their own `OnCreated` yet.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    /// Not yet available in the constructor.
    SceneObject& Object() const { return *m_object; }

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// Enabled and on an active object: between `OnEnabled` and `OnDisabled`.
    bool IsActiveAndEnabled() const { return m_running; }

    /// Runs the routine up to its first wait. It ends when the object is deactivated or this component is destroyed;
    /// on an inactive object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Removes this component, not its object, at the end of the frame or at once.
    void DestroyComponent();
    void DestroyComponentImmediately();

protected:
    /// When the object is first active, whether or not the component is enabled.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// At the start of the first frame in which it is enabled, before any per-frame hook.
    virtual void OnFirstFrame() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisabled() {}
    /// Only after `OnCreated`. Handles to the objects that go with this one are still alive.
    virtual void OnDestroyed() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Lifecycle;
    friend class Runtime;
    friend class SceneObject;

    SceneObject* m_object = nullptr;
    std::vector<RoutineHandle> m_routines;
    bool m_enabled = true;
    bool m_created = false;
    bool m_running = false;
    bool m_started = false;
    bool m_destroying = false;
};

}  // namespace Engine
