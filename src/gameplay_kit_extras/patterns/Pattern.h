#pragma once

#include <vector>

#include "engine/Engine.h"

namespace TQGameplay {

class PatternMovement;

/// Plays the movements on its object one after another, for ever, carrying leftover time from each into the next.
/// One with no movement that takes time does nothing.
class Pattern final : public Engine::Component {
public:
    static void Describe(Engine::Fields<Pattern>& fields);

    void PlayPattern() { PlayNext(); }
    /// A later PlayPattern goes on with the movement after the stopped one.
    void StopPattern();
    void PlayNext();
    /// Plays the current movement, or the one that the time offset falls in.
    void Play();

private:
    void OnCreated() override;
    void OnFirstFrame() override;

    int Count() const { return static_cast<int>(m_movements.size()); }
    bool HasCurrent() const { return m_current >= 0 && m_current < Count(); }
    void Advance();
    bool SpendTimeOffset();
    void OnMovementFinished(float leftover);

    std::vector<Engine::Handle<PatternMovement>> m_movements;
    int m_current = -1;
    bool m_backWards = false;
    float m_speedMultiplier = 1;
    float m_timeOffset = 0;
    bool m_pingpong = false;
    bool m_playOnStart = true;
};

}  // namespace TQGameplay
