#pragma once

#include "engine/Engine.h"

namespace Engine {

/// Positions are screen pixels.
struct PointerEvent {
    Vec2 position{0};
    Vec2 pressPosition{0};
};

/// For a component that hears the pointer. A press goes to the topmost graphic under it, and from there up to the
/// nearest object with an enabled listener; the release goes to the same object, if that is still active.
class IPointerListener {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After the release, when that was over the same object.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

protected:
    ~IPointerListener() = default;
};

/// Hands the pointer to the canvases' listeners, before the frame's updates and whatever the time scale.
class EventSystem : public AppState<EventSystem>, public Tracked {
public:
    EventSystem();

    /// The object of the interactable button that took the last press, from the frame of that press on; else null.
    SceneObject* SelectedObject() const { return m_selected.Get(); }

    /// The object of the topmost graphic that takes a press at those screen pixels; null when there is none.
    static SceneObject* Raycast(Vec2 position);
    /// The object whose listeners would hear that press.
    static SceneObject* ListenerAt(Vec2 position);

private:
    void Dispatch();
    void Press(Vec2 position);
    void Release(Vec2 position);

    Handle<SceneObject> m_pressed;
    Handle<SceneObject> m_selected;
    Vec2 m_pressPosition{0};
};

}  // namespace Engine
