/*
 * Opens an analytics record when a stage starts to load, and finds it again by its type when the
 * attempt ends, so no pointer to it is kept here. The stage's facts are read from LevelManager at
 * the moment of each call. SendGameOverSchema therefore has to run while the level index still
 * names the stage that was played.
 */
#include "game/stage/levels/ProjectAnalyticsHandler.h"

#include "core/facade/Vodevudu.h"
#include "core/facade/access/AnalyticsAccess.h"
#include "game/screens/cosmetics/ProjectCosmetics.h"
#include "game/stage/levels/LevelManager.h"
#include "platform/data/Encoding.h"

namespace Trackmire {

namespace ProjectAnalyticsHandler {

using TQAnalytics::Analytics::GameOverStatsSchema;

void SendStageStartedEvent() {
    // Not const, because GetLevelClientID may first refresh the world's lists.
    LevelManager& levels = LevelManager::Instance();
    TQCore::Vodevudu::Analytics()->AddEvent(
        std::make_shared<GameOverStatsSchema>("", levels.World(), levels.GetLevelClientID(), levels.Level()));
}

void SendGameOverSchema(Reason reason) {
    const auto record = TQCore::Vodevudu::Analytics()->FindEvent<GameOverStatsSchema>();
    if (!record) return;
    const LevelManager& levels = LevelManager::Instance();
    record->SetGameStageOutcome(reason);
    record->SetGameStageDuration(levels.TimeSinceLevelLoaded());
    // With no cosmetic equipped the player's object ID is left unset, and the record is still
    // sent.
    if (const auto cosmetic = ProjectCosmetics::Instance().GetEquippedCosmetic()) {
        record->SetGameStagePlayerObjectID(Platform::ToLowerAscii(cosmetic->clientID));
    }
    record->SetGameLevelType(levels.IsLevelBoss() ? "boss" : "normal");
    record->SetGameStageEnvObjectCount(levels.CountLevelEnemies());
    record->SetGameStagePlayerObjectCount(levels.CountLevelPlayers());
    SendCloseEvent();
}

void SendCloseEvent() {
    TQCore::Vodevudu::Analytics()->CloseEvent<GameOverStatsSchema>();
}

}  // namespace ProjectAnalyticsHandler

}  // namespace Trackmire
