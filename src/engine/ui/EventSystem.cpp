/*
 * Turns the frame's pointer presses and releases into calls on listener components. A press finds
 * the frontmost graphic that is hit, climbs to the nearest object with an enabled listener and
 * keeps that object, which the later release uses to decide who hears it and whether it was a
 * click.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/scene/loop/Input.h"
#include "engine/scene/loop/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/internal/CanvasSystem.h"
#include "engine/ui/internal/ScreenQuad.h"

namespace Engine {
namespace {

std::vector<IPointerListener*> ListenersOn(const SceneObject& object) {
    std::vector<IPointerListener*> listeners = object.GetComponents<IPointerListener>();
    std::erase_if(listeners,
                  [](IPointerListener* each) { return !dynamic_cast<Component&>(*each).IsActiveAndEnabled(); });
    return listeners;
}

void Notify(const Handle<SceneObject>& object, void (IPointerListener::*method)(const PointerEvent&),
            const PointerEvent& event) {
    // The listeners are gathered afresh for each event, so one that OnPointerUp disables does not
    // hear the click that follows.
    if (!object) return;
    for (IPointerListener* listener : ListenersOn(*object)) {
        Guarded("pointer", [&] { (listener->*method)(event); });
    }
}

}  // namespace

EventSystem::EventSystem() {
    FrameEvents::Get().Pointer.Add(this, &EventSystem::Dispatch);
}

SceneObject* EventSystem::Raycast(Vec2 position) {
    // Layout has to come first, or the quads tested below would be those of an earlier
    // arrangement.
    CanvasSystem::Get().LayOut();
    const std::vector<CanvasItem> items = CanvasSystem::Get().Items();
    // The search runs backwards because the items at the end of the list are in front.
    const auto hit = std::find_if(items.rbegin(), items.rend(), [&](const CanvasItem& item) {
        if (!item.graphic || !item.graphic->IsRaycastTarget() || !item.blocksRaycasts) return false;
        const auto quad = ScreenQuad::Of(*item.object);
        return quad && quad->Contains(position) && (!item.clip || item.clip->Contains(position));
    });
    return hit == items.rend() ? nullptr : hit->object;
}

SceneObject* EventSystem::ListenerAt(Vec2 position) {
    SceneObject* object = Raycast(position);
    while (object && ListenersOn(*object).empty()) object = object->Parent();
    return object;
}

void EventSystem::Dispatch() {
    // The press is handled before the release, so a tap that begins and ends within one frame
    // still finds its object and clicks.
    if (Input::PointerPressed()) Press(Input::PointerPosition());
    if (Input::PointerReleased()) Release(Input::PointerPosition());
}

void EventSystem::Press(Vec2 position) {
    m_pressPosition = position;
    m_pressed = ListenerAt(position);
    const Button* button = m_pressed ? m_pressed->GetComponent<Button>() : nullptr;
    m_selected = button && button->IsEnabled() && button->IsInteractable() ? m_pressed : nullptr;
    Notify(m_pressed, &IPointerListener::OnPointerDown, {position, position});
}

void EventSystem::Release(Vec2 position) {
    const Handle<SceneObject> pressed = std::exchange(m_pressed, nullptr);
    // Decided before OnPointerUp runs, because a listener may move or hide objects there and so
    // change what is under the pointer.
    const bool clicked = pressed && ListenerAt(position) == pressed.Get();
    Notify(pressed, &IPointerListener::OnPointerUp, {position, m_pressPosition});
    if (clicked) Notify(pressed, &IPointerListener::OnPointerClick, {position, m_pressPosition});
}

}  // namespace Engine
