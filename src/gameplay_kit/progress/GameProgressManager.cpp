/*
 * Tracks the player's level and the stage within it, saves both and reports starts, failures and
 * completions to analytics. `CompleteStage` alone moves progress on by itself; starting or failing
 * a stage leaves the position as it is, so a retry is reported under the same numbers.
 */
#include "gameplay_kit/progress/GameProgressManager.h"

#include "core/analytics/events/StageSchemas.h"
#include "core/facade/Tarvok.h"
#include "core/facade/Vodevudu.h"
#include "core/facade/access/AnalyticsAccess.h"

namespace TQGameplay {
namespace {

using TQAnalytics::Analytics::ProgressState;

// Saved progress is found under these strings; with a changed key, loading falls back to 0.
constexpr const char* LEVEL_KEY = "progress_manager_level";
constexpr const char* STAGE_KEY = "progress_manager_stage";

struct ProgressEvents : Engine::AppState<ProgressEvents> {
    Engine::Event<> LevelCompleted;
};

void Report(int level, int stage, ProgressState state) {
    TQCore::Vodevudu::Analytics()->AddEvent(TQAnalytics::Analytics::GameLevelProgressSchema(level, stage, state));
}

}  // namespace

REGISTER_COMPONENT(GameProgressManager);

Engine::Event<>& GameProgressManager::LevelCompleted() {
    return ProgressEvents::Get().LevelCompleted;
}

void GameProgressManager::Init() {
    m_currentLevel = Tarvok::GetInt(LEVEL_KEY, 0);
    m_currentStage = Tarvok::GetInt(STAGE_KEY, 0);
}

bool GameProgressManager::CompleteStage(int levelSize, int /*score*/) {
    // Copied first, because the report must name the stage just finished and the overrides below
    // change the members.
    const int level = m_currentLevel;
    const int stage = m_currentStage;
    OverrideStage(stage + 1);
    // In a level of 3 stages, completing stage 2 makes 3 and closes the level. A size below 1
    // never closes it, and the stage keeps counting.
    const bool closesLevel = levelSize >= 1 && m_currentStage >= levelSize;
    if (closesLevel) {
        OverrideStage(0);
        OverrideLevel(level + 1);
        // Listeners already see the next level at stage 0, and they run before the completion is
        // reported.
        SendLevelCompletedEvent();
    }
    Report(level, stage, ProgressState::COMPLETE);
    return closesLevel;
}

void GameProgressManager::StartStage() const {
    Report(m_currentLevel, m_currentStage, ProgressState::START);
}

void GameProgressManager::FailStage() const {
    Report(m_currentLevel, m_currentStage, ProgressState::FAIL);
}

// Leaves the stage alone; a caller that wants a fresh level resets it separately, as
// `CompleteStage` does.
void GameProgressManager::OverrideLevel(int level) {
    m_currentLevel = level;
    Tarvok::SetInt(LEVEL_KEY, level);
}

void GameProgressManager::OverrideStage(int stage) {
    m_currentStage = stage;
    Tarvok::SetInt(STAGE_KEY, stage);
}

}  // namespace TQGameplay
