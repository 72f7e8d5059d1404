/*
 * Moves a timer by the frame time on each update, ends a count-down at zero, then writes the text
 * and, on a new whole second, tries the next action. `OnCreated` sorts the actions from the
 * highest time down, and `FireAction` looks only at the front one, so that order must be kept.
 */
#include "gameplay_kit_extras/widgets/TimerWidget.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/ui/Text.h"

namespace TQGameplay {
namespace {

struct LastAction : Engine::AppState<LastAction> {
    int second = 0;
};

}  // namespace

REGISTER_COMPONENT(TimerWidget);

void TimerWidget::TimeAction::Describe(Engine::Fields<TimeAction>& fields) {
    fields.Field("time", &TimeAction::time).Field("action", &TimeAction::action);
}

void TimerWidget::Describe(Engine::Fields<TimerWidget>& fields) {
    fields.Field("display", &TimerWidget::m_display)
        .Field("displayFormat", &TimerWidget::m_displayFormat)
        .Field("timeActions", &TimerWidget::m_timeActions)
        .Operation("StartTimer", &TimerWidget::StartTimer)
        .Operation("PauseTimer", &TimerWidget::PauseTimer)
        .Operation("ResumeTimer", &TimerWidget::ResumeTimer)
        .Operation("Reset", &TimerWidget::Reset)
        .Operation("AddTime", &TimerWidget::AddTime);
}

int TimerWidget::ActionTime() {
    return LastAction::Get().second;
}

void TimerWidget::OnCreated() {
    // Stable, so actions with equal times keep the order they were given in.
    std::ranges::stable_sort(m_timeActions, std::greater{}, &TimeAction::time);
}

void TimerWidget::StartTimer() {
    m_timer = 0;
    m_running = true;
    m_countDown = false;
}

void TimerWidget::StartCountDown(float seconds, Engine::Action callback) {
    m_time = m_timer = seconds;
    m_running = m_countDown = true;
    m_countDownFinishedCallback = std::move(callback);
}

void TimerWidget::Update() {
    if (!m_running) return;
    m_timer += m_countDown ? -Engine::Time::DeltaTime() : Engine::Time::DeltaTime();
    if (m_countDown && m_timer <= 0) {
        m_timer = 0;
        // Cleared before the callback, so that a count-down started from within it keeps running.
        m_running = false;
        // A copy: it stays for a count-down that is given more time and resumed, and it may replace itself.
        if (const Engine::Action finished = m_countDownFinishedCallback) finished();
    }

    // Read after the callback, so a new count-down of 10 started there shows 10 in this same
    // frame.
    const int second = Engine::TruncateToInt(std::floor(m_timer));
    if (m_display) m_display->SetText(TimeText(second));
    // The many frames within one second make a single attempt.
    if (!m_timeActions.empty() && std::exchange(m_lastSecond, second) != second) FireAction(second);
}

std::string TimerWidget::TimeText(int second) const {
    if (m_displayFormat == Format::SECONDS) return std::to_string(second);
    // Widened first, as adding 1 to the largest int would overflow. A count-down at 2.4 shows 3.
    if (m_displayFormat == Format::SECONDS_PLUS_1) return std::to_string(int64_t{second} + 1);
    // At 125.7 this gives "02:05". Minutes run on past the hour, so 3600 gives "60:00".
    return fmt::format("{:02}:{:02}", Engine::TruncateToInt(std::floor(m_timer / 60)), second % 60);
}

void TimerWidget::FireAction(int second) {
    // A second below the action's time is accepted too, so an action at 30 still fires if a long
    // frame jumps from 31 to 28.
    if (second > m_timeActions.front().time) return;
    const TimeAction due = std::move(m_timeActions.front());
    // Removed for good, so restarting the timer does not fire it again.
    m_timeActions.erase(m_timeActions.begin());
    // Set before the action is invoked, which can then read its own second from `ActionTime`.
    LastAction::Get().second = second;
    due.action.Invoke(Object());
}

}  // namespace TQGameplay
