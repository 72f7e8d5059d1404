/*
 * Shows the level as two numbers and the progress as a bar that catches up in steps. Manager
 * events set the target m_value, while an endless routine moves the drawn fraction m_followValue
 * towards it. XP changes are animated; creation and a level gain set the bar at once.
 */
#include "gameplay_kit_extras/experience/ExperienceWidget.h"

#include <fmt/format.h>

#include <limits>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay_kit_extras/experience/ExperienceManager.h"

namespace TQGameplay {
namespace {

bool Approximately(float a, float b) {
    // The tolerance scales with the larger value. For two zeros it would be zero and fail the
    // strict comparison, so a tiny floor holds it up.
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    return std::abs(a - b) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

}  // namespace

REGISTER_COMPONENT(ExperienceWidget);

void ExperienceWidget::Describe(Engine::Fields<ExperienceWidget>& fields) {
    fields.Field("levelText", &ExperienceWidget::m_levelText)
        .Field("nextLevelText", &ExperienceWidget::m_nextLevelText)
        .Field("progressImage", &ExperienceWidget::m_progressImage)
        .Field("suffix", &ExperienceWidget::m_suffix)
        .Field("prefix", &ExperienceWidget::m_prefix)
        .Field("valueInterpSpeed", &ExperienceWidget::m_valueInterpSpeed)
        .Field("valueDelay", &ExperienceWidget::m_valueDelay)
        .Field("stepValue", &ExperienceWidget::m_stepValue);
}

void ExperienceWidget::OnCreated() {
    ExperienceManager::Events::Get().XPChanged.Add(this, &ExperienceWidget::HandleXPChanged);
    ExperienceManager::Events::Get().LevelUp.Add(this, &ExperienceWidget::HandleLevelUp);
    Init();
}

void ExperienceWidget::OnEnabled() {
    // Hiding the widget ends its routine, so each showing starts one.
    StopAllRoutines();
    StartRoutine(FollowValue());
}

void ExperienceWidget::Init() {
    const ExperienceManager& manager = ExperienceManager::Instance();
    const auto label = [this](int level) { return fmt::format("{} {} {}", m_prefix, level, m_suffix); };
    // Levels count from zero: level 0 is shown as 1, with 2 as the next.
    if (m_levelText) m_levelText->SetText(label(manager.Level() + 1));
    if (m_nextLevelText) m_nextLevelText->SetText(label(manager.Level() + 2));
    SetValue(manager.CurrentXPNormalized(), false);
}

void ExperienceWidget::SetValue(float newValue, bool animate) {
    if (!animate) {
        m_followValue = newValue;
    } else if (!Approximately(newValue, m_value)) {
        // The run starts at the old target, even if the bar had not reached it yet.
        m_followValue = m_value;
    }
    m_value = newValue;
    m_progressImage->SetFillAmount(m_followValue);
}

Engine::Routine ExperienceWidget::FollowValue() {
    for (;;) {
        const float gap = m_value - m_followValue;
        // With a positive step, a negative gap passes this test too, so a drop is shown at once.
        if (Approximately(m_followValue, m_value) || gap < m_stepValue) {
            m_followValue = m_value;
        } else {
            // With speed 4 and step 0.02, a gap of 0.5 closes by 0.125 and the remaining 0.375 by
            // 0.09375; under a gap of 0.08 the fixed step takes over.
            m_followValue += std::max(gap / static_cast<float>(std::max(m_valueInterpSpeed, 1)), m_stepValue);
        }
        m_progressImage->SetFillAmount(m_followValue);
        co_await Engine::WaitForSeconds(m_valueDelay);
    }
}

}  // namespace TQGameplay
