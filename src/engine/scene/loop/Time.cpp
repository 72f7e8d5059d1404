/*
 * Advances game and real time once a frame and deals game time out in fixed steps.
 */
#include "engine/scene/loop/Time.h"

#include <algorithm>
#include <chrono>

namespace Engine {
namespace {

/// After a stall the game slows down for a frame rather than jumping ahead.
constexpr double LONGEST_GAME_FRAME = 1.0 / 3.0;

}  // namespace

void Time::SetTimeScale(float scale) {
    Get().m_timeScale = std::max(0.0f, scale);
}

int64_t Time::EpochMilliseconds() {
    if (Get().m_epochClock) return Get().m_epochClock();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void Time::BeginFrame(double realSeconds) {
    // The cap applies before the scale: a one-second stall at scale 2 gives 2/3 of a game second,
    // while real time still gains the full second.
    const double gameSeconds = std::min(realSeconds, LONGEST_GAME_FRAME) * m_timeScale;
    ++m_frameCount;
    m_unscaledDeltaTime = static_cast<float>(realSeconds);
    m_deltaTime = static_cast<float>(gameSeconds);
    m_realTime += realSeconds;
    m_gameTime += gameSeconds;
    m_unsimulated += gameSeconds;
}

bool Time::TakeFixedStep() {
    // With 0.05 seconds piled up, two calls succeed and about 0.01 carries over. The failing call
    // clears the flag, so DeltaTime gives the frame's length again.
    m_inFixedStep = m_unsimulated >= FIXED_DELTA_TIME;
    if (m_inFixedStep) m_unsimulated -= FIXED_DELTA_TIME;
    return m_inFixedStep;
}

}  // namespace Engine
