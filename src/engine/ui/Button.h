#pragma once

#include "engine/Engine.h"
#include "engine/scene/Invocation.h"
#include "engine/ui/EventSystem.h"

namespace Engine {

/// Is clicked through any graphic on or under its object. While it is held its face sinks or shrinks, and while it is
/// not interactable it is drawn greyed.
///
///     "Button": {"onClick": "OnClosedPopUpPressed"}
///     "Button": {"onClick": {"call": "OnStarPressed", "argument": 3}}
class Button final : public Component, public IPointerListener {
public:
    static void Describe(Fields<Button>& fields);

    /// False too when a canvas group above it says so.
    bool IsInteractable() const;
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    bool LooksDisabled() const { return !m_interactable && m_greyWhenDisabled; }

    /// What a click does, if the button is active and interactable: the template's calls, then `Clicked`.
    void Click();

    /// How the pressed state moves `object`, in its own space. It only changes what is drawn.
    Mat4 PressEffect(const SceneObject& object) const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    Event<> Clicked;

private:
    void Update() override;
    void OnDisabled() override;

    Invocations m_onClick;
    Handle<SceneObject> m_face;
    float m_pressDepth = 0;
    float m_pressScale = 0.92f;
    float m_pressed = 0;  // from 0 to 1
    bool m_held = false;
    bool m_interactable = true;
    bool m_greyWhenDisabled = true;
};

}  // namespace Engine
