/*
 * Chains the PatternMovement components of one object. PlayNext moves the index on and Play starts
 * that movement, handing it OnMovementFinished as its callback. When the movement ends, the
 * callback stores the leftover time in m_timeOffset and calls PlayNext again, which keeps the
 * chain running until it is stopped.
 */
#include "gameplay_kit_extras/patterns/Pattern.h"

#include "gameplay_kit_extras/patterns/PatternMovement.h"

namespace TQGameplay {

REGISTER_COMPONENT(Pattern);

void Pattern::Describe(Engine::Fields<Pattern>& fields) {
    fields.Field("speedMultiplier", &Pattern::m_speedMultiplier)
        .Field("timeOffset", &Pattern::m_timeOffset)
        .Field("pingpong", &Pattern::m_pingpong)
        .Field("playOnStart", &Pattern::m_playOnStart)
        .Operation("PlayPattern", &Pattern::PlayPattern)
        .Operation("StopPattern", &Pattern::StopPattern);
}

void Pattern::OnCreated() {
    const auto movements = Object().GetComponents<PatternMovement>();
    m_movements.assign(movements.begin(), movements.end());
}

void Pattern::OnFirstFrame() {
    if (m_playOnStart) PlayNext();
}

void Pattern::StopPattern() {
    if (HasCurrent()) m_movements[m_current]->Stop(false);
}

void Pattern::PlayNext() {
    Advance();
    Play();
}

void Pattern::Play() {
    if (!HasCurrent() || !SpendTimeOffset()) return;
    // Chosen only now, because spending the offset may have turned the direction.
    const auto play = m_backWards ? &PatternMovement::PlayBackwards : &PatternMovement::Play;
    std::invoke(play, *m_movements[m_current], Engine::Bind(this, &Pattern::OnMovementFinished), m_timeOffset,
                m_speedMultiplier);
}

void Pattern::Advance() {
    m_current += m_backWards ? -1 : 1;
    // Ping-pong plays the movement at each turn twice: three movements run 0, 1, 2, 2, 1, 0, 0, 1.
    if (m_backWards && m_current < 0) {
        m_current = 0;
        m_backWards = false;
    } else if (!m_backWards && m_current >= Count()) {
        m_backWards = m_pingpong;
        m_current = m_pingpong ? Count() - 1 : 0;
    }
}

/// Steps on until the offset lies within the current movement. False when a whole round, there and back, does not
/// bring it any closer.
bool Pattern::SpendTimeOffset() {
    for (int idleSteps = 0; idleSteps <= 2 * Count();) {
        const float duration = std::max(0.0f, m_movements[m_current]->Duration());
        // An offset of 2.5 over durations 1 and 2 becomes 1.5 in the second movement. A movement
        // of zero length cannot pass this test, so it is skipped unplayed.
        if (m_timeOffset >= 0 && m_timeOffset < duration) return true;

        const float before = m_timeOffset;
        m_timeOffset += before < 0 ? duration : -duration;
        // Going forwards, this cancels the Advance below: an offset of -0.5 in a movement of 2
        // becomes 1.5 in that same movement.
        if (before < 0 && duration > 0) --m_current;
        Advance();
        idleSteps = m_timeOffset == before ? idleSteps + 1 : 0;
    }
    return false;
}

void Pattern::OnMovementFinished(float leftover) {
    m_timeOffset = leftover;
    PlayNext();
    m_movements[m_current]->SkipThisFrame();
}

}  // namespace TQGameplay
