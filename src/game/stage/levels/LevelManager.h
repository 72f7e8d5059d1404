#pragma once

#include "core/scene/MonoSingleton.h"
#include "game/stage/levels/ProjectAnalyticsHandler.h"
#include "game/stage/levels/WorldsData.h"

namespace Trackmire {

class CameraController;
class Gunman;

/// The way through worlds and their stages; here a "level" is a stage. Its first use loads the first stage of the
/// saved world. Only the world is saved.
class LevelManager final : public TQCore::Utils::MonoSingleton<LevelManager> {
public:
    /// From 0.
    int World() const;
    /// The number that the player sees.
    int DisplayWorld() const { return World() + 1; }
    /// The stage's index in its world. It moves on as soon as the stage is won.
    int Level() const { return m_level; }
    int GetCurrentWorldLevelCount() const { return static_cast<int>(m_currentWorld.Scenes.size()); }
    bool IsLevelBoss() const { return GetCurrentWorldLevelCount() == m_level + 1; }
    bool IsNextLevelBoss() const { return GetCurrentWorldLevelCount() == m_level + 2; }
    /// Both are empty after the world's last stage is won.
    std::string GetCurrentSceneName() const;
    std::string GetLevelClientID();
    /// In milliseconds.
    int64_t TimeSinceLevelLoaded() const;
    /// The camera is gliding to the next stage.
    bool IsInTransition() const { return m_inTransition; }

    /// The attempts at this stage since it was last won or skipped.
    int LevelSkipCount() const { return m_levelSkipCount; }
    void SetLevelSkipCount(int count) { m_levelSkipCount = count; }

    void RegisterEnemyGunman(Gunman& gunman);
    void RegisterPlayerGunman(Gunman& gunman);
    void SetLevelBoss(Gunman& boss);
    /// Dead or alive.
    int CountLevelEnemies() const { return static_cast<int>(m_levelGunmen.size()); }
    int CountLevelPlayers() const { return static_cast<int>(m_levelPlayers.size()); }

    void CompleteLevel();
    void HandleBossKilled() const;
    void SendGameOverEvent(ProjectAnalyticsHandler::Reason reason) const;
    /// After a win: glides to the next stage, or completes the world.
    void NextLevel();
    /// Loads nothing: the next reset brings the new world's first stage.
    void CompleteWorld();

    /// A reset takes two frames. One that is asked for meanwhile is ignored.
    void ResetCurrentLevel();
    void ResetCurrentWorld();
    void LoadNewWorld() { ResetCurrentLevel(); }

    /// Knocks out every enemy, after which the stage is won as usual.
    void SkipLevel();
    void WipeOutAllEnemies() const;

private:
    static constexpr int NO_SCENARIO = -2;

    void Init() override;
    void InitWorld();
    void RefreshWorld();
    void OnCatalogueUpdated();

    void LoadCurrentLevel(bool resetPos);
    void FinishedLoadingLevel();
    void FinishedUnloadingCurrentLevel();
    void CleanPreviousLevel();

    std::optional<WorldsData> m_worldsData;
    WorldsData::World m_currentWorld;
    Engine::Handle<CameraController> m_camera;
    int m_level = 0;
    int m_levelSkipCount = 0;
    int m_lastScenarioGenerated = NO_SCENARIO;
    int m_currentScenarioGenerated = NO_SCENARIO;
    bool m_levelReset = false;
    bool m_inTransition = false;
    float m_initLevelTimeStamp = 0;

    Engine::Handle<Gunman> m_boss;
    std::vector<Engine::Handle<Gunman>> m_levelGunmen;
    std::vector<Engine::Handle<Gunman>> m_levelPlayers;
};

}  // namespace Trackmire
