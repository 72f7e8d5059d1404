/*
 * Records the level and stage of an attempt when it is opened, and its outcome as text.
 */
#include "core/analytics/events/StageSchemas.h"

namespace TQAnalytics::Analytics {

GameOverStatsSchema::GameOverStatsSchema(const std::string& levelID, int levelNumber, const std::string& stageID,
                                         int stageNumber)
    : GameOverStatsSchema() {
    SetDictValue<IfNotEmpty<P::GameLevelID>>(levelID);
    SetDictValue<IfNotEmpty<P::GameStageID>>(stageID);
    // Unlike the ids, the numbers are recorded even when they are 0.
    SetDictValue<P::GameLevelValue>(levelNumber);
    SetDictValue<P::GameStageValue>(stageNumber);
}

void GameOverStatsSchema::SetGameStageOutcome(CompletedStatus status) {
    // The texts are matched by position, so RETRY, which is 2, becomes "retry".
    SetDictValue<AsText<P::GameStageOutcome, CompletedStatus, "success", "failed", "retry", "skipped">>(status);
}

}  // namespace TQAnalytics::Analytics
