/*
 * Counts a displayed number down to a target. Config sets both ends, Countdown starts the run, and
 * Update lowers the number each frame until it is at or below the target. Config must therefore
 * come before Countdown.
 */
#include "game/screens/cosmetics/CountDownValue.h"

#include "engine/ui/Text.h"

namespace Trackmire {

REGISTER_COMPONENT(CountDownValue);

void CountDownValue::Describe(Engine::Fields<CountDownValue>& fields) {
    fields.Field("text", &CountDownValue::m_text)
        .Field("decreaseOverTime", &CountDownValue::m_decreaseOverTime)
        .Field("decreaseScale", &CountDownValue::m_decreaseScale);
}

void CountDownValue::Config(int oldValue, int newValue, Engine::Action finishedCallback) {
    SetInitState(static_cast<float>(oldValue));
    m_newValue = static_cast<float>(newValue);
    m_finishedCallback = std::move(finishedCallback);
}

void CountDownValue::Countdown() {
    m_decreaseValueTarget = m_newValue;
    // A target at or above the current value, or decreaseOverTime switched off, skips the run and
    // shows the target at once, without the callback.
    m_decrease = m_decreaseOverTime && m_currentValue > m_newValue;
    if (!m_decrease) SetStringAmount(m_newValue);
}

void CountDownValue::SetInitState(float amount) {
    m_currentValue = amount;
    SetStringAmount(amount);
}

void CountDownValue::SetStringAmount(float amount) const {
    if (m_text) m_text->SetText(std::to_string(std::max(Engine::RoundToInt(amount), 0)));
}

void CountDownValue::Update() {
    if (!m_decrease) return;
    if (m_currentValue > m_decreaseValueTarget) {
        // At 300 a second, 10 left and a frame of 0.05 s give -5, shown as 0; the next frame then
        // settles on the target.
        return SetInitState(m_currentValue - Engine::Time::DeltaTime() * static_cast<float>(m_decreaseScale));
    }
    m_decrease = false;
    SetStringAmount(m_decreaseValueTarget);
    // Runs a copy, so the callback may call Config and replace the member while it is running.
    if (const Engine::Action finished = m_finishedCallback) finished();
}

}  // namespace Trackmire
