#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/lifetime/AppState.h"

namespace Engine {

/// The app's clocks, in seconds. They stand still within a frame. Game time follows the time scale; real time does not.
class Time : public AppState<Time> {
public:
    static constexpr float FIXED_DELTA_TIME = 0.02f;

    /// Game time since the last frame; within a fixed step, that step's length.
    static float DeltaTime() { return Get().m_inFixedStep ? FIXED_DELTA_TIME : Get().m_deltaTime; }
    static float UnscaledDeltaTime() { return Get().m_unscaledDeltaTime; }
    static double GameTime() { return Get().m_gameTime; }
    static double RealTime() { return Get().m_realTime; }
    /// Game time since a scene last replaced all others.
    static float TimeSinceSceneLoad() { return static_cast<float>(GameTime() - Get().m_sceneLoadTime); }
    static int FrameCount() { return Get().m_frameCount; }
    /// How far game time has run past the last fixed step, from 0 to 1.
    static float FixedStepFraction() { return static_cast<float>(Get().m_unsimulated / FIXED_DELTA_TIME); }

    static float TimeScale() { return Get().m_timeScale; }
    static void SetTimeScale(float scale);

    /// The calendar clock, which is the system's unless the app was given another.
    static int64_t EpochMilliseconds();
    static void SetEpochClock(std::function<int64_t()> clock) { Get().m_epochClock = std::move(clock); }

private:
    friend class Runtime;
    friend class Scenes;

    void BeginFrame(double realSeconds);
    bool TakeFixedStep();

    std::function<int64_t()> m_epochClock;
    double m_gameTime = 0;
    double m_realTime = 0;
    double m_sceneLoadTime = 0;
    double m_unsimulated = 0;
    float m_deltaTime = 0;
    float m_unscaledDeltaTime = 0;
    float m_timeScale = 1;
    int m_frameCount = 0;
    bool m_inFixedStep = false;
};

}  // namespace Engine
