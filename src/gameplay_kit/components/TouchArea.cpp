/*
 * Passes pointer presses and releases to one shared event, and remembers whether a press is still
 * open.
 */
#include "gameplay_kit/components/TouchArea.h"

#include "engine/scene/loop/Input.h"

namespace TQGameplay {
namespace {

// Shared by the areas, so that one can finish a press which another began.
struct Touch : Engine::AppState<Touch> {
    TouchArea::InputEvent input;
    bool pressed = false;
};

void Report(TouchArea::PressType press) {
    // Set before the event goes out, so listeners already find the new state.
    Touch::Get().pressed = press == TouchArea::PressType::DOWN;
    TouchArea::SendInputEvent(press);
}

}  // namespace

REGISTER_COMPONENT(TouchArea);

void TouchArea::Describe(Engine::Fields<TouchArea>& fields) {
    fields.Field("workInScreenTransition", &TouchArea::m_workInScreenTransition);
}

TouchArea::InputEvent& TouchArea::Input() {
    return Touch::Get().input;
}

void TouchArea::OnPointerDown(const Engine::PointerEvent&) {
    Report(PressType::DOWN);
}

void TouchArea::OnPointerUp(const Engine::PointerEvent&) {
    Report(PressType::UP);
}

void TouchArea::Update() {
    if (!m_workInScreenTransition || !Touch::Get().pressed || !Engine::Input::PointerReleased()) return;
    Report(PressType::UP);
    // Spent after one release; later ones come through `OnPointerUp` alone.
    m_workInScreenTransition = false;
}

}  // namespace TQGameplay
