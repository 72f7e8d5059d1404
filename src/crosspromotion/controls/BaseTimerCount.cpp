/*
 * Runs the visible countdown of a stage and swaps the number for a button when time is up. The two
 * subclasses differ only in the event that a press on the button raises.
 */
#include "crosspromotion/controls/BaseTimerCount.h"

#include <cmath>

#include "crosspromotion/display/XPromoDisplayDriverEvents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace TQXPromo::UI {

REGISTER_COMPONENT(SkipCounterController);
REGISTER_COMPONENT(CloseCounterController);

void BaseTimerCount::Describe(Engine::Fields<BaseTimerCount>& fields) {
    fields.Field("timerSprite", &BaseTimerCount::m_timerSprite);
    fields.Field("timerText", &BaseTimerCount::m_timerText);
    fields.Field("button", &BaseTimerCount::m_button);
}

void BaseTimerCount::OnFirstFrame() {
    if (m_button) m_button->Clicked.Add(this, &BaseTimerCount::OnClickExit);
}

void BaseTimerCount::Update() {
    if (!m_startTime) return;
    if (m_timeRemaining > 0) {
        m_timeRemaining -= Engine::Time::UnscaledDeltaTime();
        return ShowRemaining(m_timeRemaining);
    }
    // Reached one frame after the time ran out, or in the first frame when the total is zero, so
    // ShowRemaining never divides by that zero.
    m_timeRemaining = 0;
    m_startTime = false;
    if (!m_timerText || !m_button) return;
    m_timerText->Object().SetActive(false);
    m_button->Object().SetActive(true);
}

void BaseTimerCount::ShowRemaining(float seconds) {
    // The added second rounds up, so 4.2 shows 5 and the last second shows 1. The modulus wraps at
    // a minute: 75.5 shows 16.
    if (m_timerText) m_timerText->SetText(std::to_string(Engine::TruncateToInt(std::fmod(seconds + 1, 60.0f))));
    if (m_timerSprite) m_timerSprite->SetFillAmount(seconds / m_fullTime);
}

void SkipCounterController::OnClickExit() {
    Events::XPromoDisplayDriverEvents::SendSkipButtonPressedEvent();
}

void CloseCounterController::OnClickExit() {
    Events::XPromoDisplayDriverEvents::SendExitButtonPressedEvent();
}

}  // namespace TQXPromo::UI
