#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/scene/Invocation.h"

namespace Engine {
class Text;
}

namespace TQGameplay {

/// Counts game time up or down, shows it, and fires each of its actions once as a count-down reaches their second.
class TimerWidget final : public Engine::Component {
public:
    enum class Format { MINUTES_SECONDS, SECONDS, SECONDS_PLUS_1 };
    friend constexpr auto EnumNames(Format) { return std::array{"MINUTES_SECONDS", "SECONDS", "SECONDS_PLUS_1"}; }

    struct TimeAction {
        static void Describe(Engine::Fields<TimeAction>& fields);

        int time = 0;
        Engine::Invocations action;
    };

    static void Describe(Engine::Fields<TimerWidget>& fields);

    /// The whole second at which the last action of any timer fired.
    static int ActionTime();

    void StartTimer();
    void StartCountDown(float seconds, Engine::Action callback);
    void PauseTimer() { m_running = false; }
    void ResumeTimer() { m_running = true; }
    /// A count-down goes to 0, which ends it; a count-up goes to the start of the last count-down.
    void Reset() { m_timer = m_countDown ? 0 : m_time; }
    void AddTime(float seconds) { m_timer += seconds; }
    void SetDisplay(Engine::Handle<Engine::Text> display) { m_display = std::move(display); }
    bool IsRunning() const { return m_running; }
    float GetTime() const { return m_timer; }

private:
    void OnCreated() override;
    void Update() override;
    std::string TimeText(int second) const;
    void FireAction(int second);

    Engine::Handle<Engine::Text> m_display;
    Format m_displayFormat = Format::MINUTES_SECONDS;
    std::vector<TimeAction> m_timeActions;
    float m_timer = 0;
    bool m_running = false;
    bool m_countDown = false;
    float m_time = 0;
    int m_lastSecond = -1;
    Engine::Action m_countDownFinishedCallback;
};

}  // namespace TQGameplay
