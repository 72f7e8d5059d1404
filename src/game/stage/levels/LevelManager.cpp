/*
 * Walks through a world one stage at a time, with m_level as the shared index into the world's
 * lists. CompleteLevel reports the win and moves the index on, so it has to run before NextLevel,
 * which loads the stage now indexed while the old one still stands. CleanPreviousLevel removes the
 * old one when the camera's glide ends. A reset goes through callbacks instead: the stage is
 * removed, FinishedUnloadingCurrentLevel loads it again, and FinishedLoadingLevel ends the reset.
 */
#include "game/stage/levels/LevelManager.h"

#include "core/facade/Vodevudu.h"
#include "core/facade/access/CoreAccess.h"
#include "core/facade/access/RatingAccess.h"
#include "core/stats/UseStatsManager.h"
#include "engine/render/Camera.h"
#include "game/GameManager.h"
#include "game/stage/GameplayEvents.h"
#include "game/stage/gunmen/Gunman.h"
#include "game/stage/levels/CameraController.h"
#include "game/stage/levels/Chunks.h"
#include "gameplay_kit/progress/GameProgressManager.h"
#include "gameplay_kit/scenario/ScenarioManager.h"
#include "platform/diagnostics/Log.h"
#include "platform/storage/Preferences.h"

namespace Trackmire {

using Engine::Bind;
using ProjectAnalyticsHandler::Reason;
using TQGameplay::GameProgressManager;
using TQGameplay::ScenarioManager;

namespace {

constexpr const char* OLD_LEVEL_DATA_KEY = "CurrentLevel";

// The key is deleted once its value is taken over; if it stayed, each start would put the player
// back in that world.
void MigrateOldWorldIndex() {
    auto& preferences = Engine::State<Platform::Preferences>();
    if (!preferences.HasKey(OLD_LEVEL_DATA_KEY)) return;
    GameProgressManager::Instance().OverrideLevel(preferences.GetInt(OLD_LEVEL_DATA_KEY));
    preferences.DeleteKey(OLD_LEVEL_DATA_KEY);
}

// The cast turns a negative index into a huge one, so one comparison covers both ends: index 5 in
// a list of 5 gives an empty string.
std::string EntryOrEmpty(const std::vector<std::string>& list, int index) {
    return static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : std::string();
}

}  // namespace

REGISTER_COMPONENT(LevelManager);

void LevelManager::Init() {
    m_camera = Engine::Handle(Engine::Camera::Main())->Object().GetComponentInParent<CameraController>();
    ScenarioManager::Instance().SetTables(Chunks());
    // The handler is added after the constructor has fetched, so a cached catalogue that arrives
    // in there does not reach OnCatalogueUpdated; InitWorld reads it below.
    m_worldsData.emplace().Updated.Add(this, &LevelManager::OnCatalogueUpdated);
    MigrateOldWorldIndex();
    // Has to follow the migration, because it picks the world by the saved index.
    InitWorld();
    LoadCurrentLevel(true);
}

void LevelManager::InitWorld() {
    m_currentWorld = m_worldsData->GetWorld(World());
    m_level = 0;
}

void LevelManager::RefreshWorld() {
    // A world of another length waits for InitWorld: the stage index and the pips count on this one.
    WorldsData::World fresh = m_worldsData->GetWorld(World());
    if (fresh.Scenes.size() == m_currentWorld.Scenes.size()) m_currentWorld = std::move(fresh);
}

void LevelManager::OnCatalogueUpdated() {
    if (!m_currentWorld.Scenes.empty()) return;
    // The game began without a catalogue, and has shown no stage so far.
    InitWorld();
    ResetCurrentLevel();
}

int LevelManager::World() const {
    return GameProgressManager::CurrentLevel();
}

std::string LevelManager::GetCurrentSceneName() const {
    return EntryOrEmpty(m_currentWorld.Scenes, m_level);
}

std::string LevelManager::GetLevelClientID() {
    RefreshWorld();
    return EntryOrEmpty(m_currentWorld.ObjectIDs, m_level);
}

// Counts from the moment the load was asked for, not from its end: 12.5 seconds give 12500.
int64_t LevelManager::TimeSinceLevelLoaded() const {
    return Engine::TruncateToLong((Engine::Time::TimeSinceSceneLoad() - m_initLevelTimeStamp) * 1000);
}

void LevelManager::RegisterEnemyGunman(Gunman& gunman) {
    m_levelGunmen.emplace_back(&gunman);
}

void LevelManager::RegisterPlayerGunman(Gunman& gunman) {
    m_levelPlayers.emplace_back(&gunman);
}

void LevelManager::SetLevelBoss(Gunman& boss) {
    m_boss = &boss;
}

void LevelManager::LoadCurrentLevel(bool resetPos) {
    const std::string scene = GetCurrentSceneName();
    if (scene.empty()) {
        // A reset may have led here. Were the flag left set, ResetCurrentLevel would ignore later
        // calls, including the one from OnCatalogueUpdated.
        m_levelReset = false;
        return Platform::Log::Warning("There is no stage to load");
    }
    // Emptied before the load starts, so that gunmen who register while the new stage appears are
    // kept.
    m_levelGunmen.clear();
    m_levelPlayers.clear();
    // Going from stage 2 to stage 3 leaves 2 as the last and 3 as the current one, and
    // CleanPreviousLevel then removes 2.
    m_lastScenarioGenerated = std::exchange(m_currentScenarioGenerated, m_level);
    ScenarioManager::Instance().GenerateSceneByName(m_level, scene, Bind(this, &LevelManager::FinishedLoadingLevel),
                                                    {.resetPosition = resetPos});
    m_initLevelTimeStamp = Engine::Time::TimeSinceSceneLoad();
    ProjectAnalyticsHandler::SendStageStartedEvent();
}

void LevelManager::FinishedLoadingLevel() {
    GameplayEvents::SendFinishedLoadingLevelEvent();
    // The flag drops before the event goes out, so a listener of that event may ask for another
    // reset.
    if (std::exchange(m_levelReset, false)) GameplayEvents::SendPostResetLevelEvent();
}

void LevelManager::CompleteLevel() {
    TQCore::Vodevudu::Core()->GetUseStats()->RecordANewPlay();
    TQCore::Vodevudu::Rating()->TryShowRatingPopUp();
    GameplayEvents::SendLevelCompleteEvent();
    // Has to come before the index moves. In a world of 5 stages the boss is at index 4; at index
    // 5 IsLevelBoss would be false and the record would say "normal".
    SendGameOverEvent(Reason::SUCCESS);
    ++m_level;
    m_levelSkipCount = 0;
}

// Needs an earlier SetLevelBoss, since the handle is dereferenced without a check.
void LevelManager::HandleBossKilled() const {
    m_camera->TransitionToBoss(*m_boss);
}

void LevelManager::SendGameOverEvent(Reason reason) const {
    ProjectAnalyticsHandler::SendGameOverSchema(reason);
}

void LevelManager::NextLevel() {
    RefreshWorld();
    // The index already points past the stage just won: after the last of 5 it is 5, and the world
    // is complete.
    if (m_level >= GetCurrentWorldLevelCount()) return CompleteWorld();
    m_inTransition = true;
    LoadCurrentLevel(false);
    m_camera->TransitionToNextLevel(Bind(this, &LevelManager::CleanPreviousLevel), IsLevelBoss());
}

void LevelManager::CleanPreviousLevel() {
    m_inTransition = false;
    ScenarioManager::Instance().CleanScenario(m_lastScenarioGenerated, {});
    GameManager::Instance().SetGameState(GameStates::STATE_PLAY);
}

void LevelManager::CompleteWorld() {
    GameplayEvents::SendWorldCompleteEvent();
    GameProgressManager::Instance().CompleteStage(1, -1);
    // Comes after CompleteStage, because it looks up the world by the saved index.
    InitWorld();
    m_levelSkipCount = 0;
}

void LevelManager::ResetCurrentLevel() {
    // The flag stays set until the stage is loaded again or there turns out to be none to load.
    if (std::exchange(m_levelReset, true)) return;
    SendGameOverEvent(Reason::RETRY);
    GameplayEvents::SendResetLevelEvent();
    // The reset cuts a glide short, whose end would have removed the stage before.
    if (m_inTransition) CleanPreviousLevel();
    ScenarioManager::Instance().CleanScenario(m_currentScenarioGenerated,
                                              Bind(this, &LevelManager::FinishedUnloadingCurrentLevel));
}

void LevelManager::FinishedUnloadingCurrentLevel() {
    m_camera->ResetCamera();
    // The scenario is gone by now. Without this, LoadCurrentLevel would record its index as the
    // last one, still to be removed.
    m_currentScenarioGenerated = NO_SCENARIO;
    LoadCurrentLevel(true);
}

void LevelManager::ResetCurrentWorld() {
    // Checked here as well, or the index would drop to 0 under a reset already on its way, which
    // the call below would not restart.
    if (m_levelReset) return;
    m_level = 0;
    ResetCurrentLevel();
}

void LevelManager::SkipLevel() {
    m_levelSkipCount = 0;
    WipeOutAllEnemies();
    SendGameOverEvent(Reason::SKIPPED);
}

void LevelManager::WipeOutAllEnemies() const {
    for (const auto& enemy : m_levelGunmen) {
        if (enemy) enemy->ReceiveRandomBullet();
    }
}

}  // namespace Trackmire
