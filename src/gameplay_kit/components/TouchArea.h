#pragma once

#include "engine/Engine.h"
#include "engine/ui/EventSystem.h"

namespace TQGameplay {

/// Turns presses on its graphic into the `Input` event that all touch areas share. Whatever covers it blocks them.
class TouchArea final : public Engine::Component, public Engine::IPointerListener {
public:
    enum class PressType { DOWN, UP };
    using InputEvent = Engine::Event<PressType>;

    static void Describe(Engine::Fields<TouchArea>& fields);

    static InputEvent& Input();
    static void SendInputEvent(PressType press) { Input().Raise(press); }

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

private:
    void Update() override;

    /// Reports, once, the release of a press that began on a touch area which has gone since.
    bool m_workInScreenTransition = false;
};

}  // namespace TQGameplay
