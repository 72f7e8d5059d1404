/*
 * Turns pointer events into clicks and a press amount that drawing reads through PressEffect.
 * Pointer down sets the amount to 1, and Update lets it fade once the pointer is up.
 */
#include "engine/ui/Button.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

constexpr float RELEASE_SECONDS = 0.12f;

}  // namespace

REGISTER_COMPONENT(Button);

void Button::Describe(Fields<Button>& fields) {
    fields.Field("onClick", &Button::m_onClick)
        .Field("interactable", &Button::m_interactable)
        .Field("greyWhenDisabled", &Button::m_greyWhenDisabled)
        .Field("face", &Button::m_face)
        .Field("pressDepth", &Button::m_pressDepth)
        .Field("pressScale", &Button::m_pressScale)
        .Operation("SetInteractable", &Button::SetInteractable);
}

bool Button::IsInteractable() const {
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        const auto* group = object->GetComponent<CanvasGroup>();
        // One enabled group that refuses is enough, however far up; a disabled group has no say.
        if (group && group->IsEnabled() && !group->IsInteractable()) return false;
    }
    return m_interactable;
}

void Button::Click() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    m_onClick.Invoke(Object());
    Clicked.Raise();
}

Mat4 Button::PressEffect(const SceneObject& object) const {
    // Only the face moves, or the button's own object when no face is set.
    if (m_pressed == 0 || &object != (m_face ? m_face.Get() : &Object())) return Mat4(1);
    const Vec3 centre(RectTransform::RectOf(object).Center(), 0);
    const Mat4 sunk = glm::translate(Mat4(1), centre - UP * m_pressDepth * m_pressed);
    // Applied from right to left: the centre goes to the origin, is scaled, then returns lowered
    // by the depth. With a scale of 0.92 and half pressed, the size is 0.96.
    return glm::translate(glm::scale(sunk, Vec3(Lerp(1.0f, m_pressScale, m_pressed))), -centre);
}

void Button::OnPointerDown(const PointerEvent&) {
    m_held = IsInteractable();
    if (m_held) m_pressed = 1;
}

void Button::OnPointerUp(const PointerEvent&) {
    m_held = false;
}

void Button::OnPointerClick(const PointerEvent&) {
    Click();
}

void Button::Update() {
    // Unscaled time lets the face spring back even while the time scale is 0.
    if (!m_held) m_pressed = Clamp01(m_pressed - Time::UnscaledDeltaTime() / RELEASE_SECONDS);
}

void Button::OnDisabled() {
    // Reset here because Update does not run while disabled, and the button would come back
    // looking pressed.
    m_held = false;
    m_pressed = 0;
}

}  // namespace Engine
