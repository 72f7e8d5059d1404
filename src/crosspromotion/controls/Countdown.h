#pragma once

#include "engine/scene/Component.h"

namespace TQXPromo::UI {

/// Base of a stage's timers. They count real time, as the game's stands still behind an ad.
class Countdown : public Engine::Component {
public:
    void SetTotalTime(int seconds) { m_fullTime = static_cast<float>(seconds); }
    void StartTimer() {
        m_startTime = true;
        m_timeRemaining = m_fullTime;
    }
    /// The remaining time is kept.
    void EnableTimer(bool counting) { m_startTime = counting; }

protected:
    bool m_startTime = false;
    float m_fullTime = 10;
    float m_timeRemaining = 0;
};

}  // namespace TQXPromo::UI
