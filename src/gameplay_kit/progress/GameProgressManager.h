#pragma once

#include "core/scene/MonoSingleton.h"

namespace TQGameplay {

/// The player's saved level and the stage within it, both from 0. In this game the level is the world.
class GameProgressManager final : public TQCore::Utils::MonoSingleton<GameProgressManager> {
public:
    static int CurrentLevel() { return Instance().m_currentLevel; }
    static int CurrentStage() { return Instance().m_currentStage; }

    static Engine::Event<>& LevelCompleted();
    static void SendLevelCompletedEvent() { LevelCompleted().Raise(); }

    /// Moves to the next stage. True when that closed a level of `levelSize` stages; a size below 1 never closes.
    bool CompleteStage(int levelSize, int score);
    /// These two only report to analytics.
    void StartStage() const;
    void FailStage() const;

    void OverrideLevel(int level);
    void OverrideStage(int stage);

private:
    void Init() override;

    int m_currentLevel = 0;
    int m_currentStage = 0;
};

}  // namespace TQGameplay
