/*
 * Holds a target and a displayed number; a routine closes the gap between them in shrinking steps,
 * while `SetValue` only changes the two numbers and shows the result.
 */
#include "gameplay_kit/currency/CountingWidget.h"

#include <algorithm>

#include "platform/data/Saturating.h"

namespace TQGameplay {

void CountingWidget::Describe(Engine::Fields<CountingWidget>& fields) {
    fields.Field("valueInterpSpeed", &CountingWidget::m_valueInterpSpeed)
        .Field("valueDelay", &CountingWidget::m_valueDelay);
}

void CountingWidget::SetValue(int64_t newValue, bool animate) {
    if (!animate) {
        m_followValue = newValue;
    } else if (newValue != m_value) {
        // Skipped for an unchanged target, so a repeated value does not cut a running roll short.
        m_followValue = m_value;
    }
    m_value = newValue;
    Show(m_followValue);
}

void CountingWidget::OnEnabled() {
    // Hiding the widget ends its routine, so each showing starts one.
    StopAllRoutines();
    StartRoutine(Roll());
}

Engine::Routine CountingWidget::Roll() {
    for (;;) {
        if (const int64_t left = Platform::SaturatingSubtract(m_value, m_followValue)) {
            // From 0 to 10 with a divisor of 4 the steps are 2, 2, then six of 1. Once the
            // division gives 0, the clamp supplies 1 or -1.
            const int64_t step = m_valueInterpSpeed > 0 ? left / m_valueInterpSpeed : 0;
            m_followValue += step != 0 ? step : std::clamp<int64_t>(left, -1, 1);
            Show(m_followValue);
        }
        co_await Engine::WaitForSeconds(m_valueDelay);
    }
}

}  // namespace TQGameplay
