/*
 * Counts down real time and raises the end event once. The timer is already stopped when the
 * handlers run, so one of them may start it again.
 */
#include "crosspromotion/controls/DurationTimer.h"

#include "crosspromotion/display/XPromoDisplayDriverEvents.h"
#include "engine/scene/loop/Time.h"

namespace TQXPromo::UI {

void DurationTimer::Update() {
    if (!m_startTime || m_timeRemaining <= 0) return;
    m_timeRemaining -= Engine::Time::UnscaledDeltaTime();
    if (m_timeRemaining > 0) return;
    m_timeRemaining = 0;
    m_startTime = false;
    Events::XPromoDisplayDriverEvents::SendDurationTimerEndedEvent();
}

}  // namespace TQXPromo::UI
