#pragma once

#include <vector>

#include "engine/Engine.h"

namespace Trackmire {

class Gunman;

/// What the gunmen of the stage share: who is left, and whether it is won or lost.
class StageOutcome : public Engine::AppState<StageOutcome> {
public:
    /// A gunman has appeared, and with him a new stage.
    void Reopen();
    void AddEnemy(Gunman& enemy) { m_aliveEnemies.emplace_back(&enemy); }
    void ForgetEnemies() { m_aliveEnemies.clear(); }
    void DefeatEnemies();

    void OnPlayerShot() { m_forceGameOver = true; }
    /// Loses the stage, again for each death.
    void OnPlayerDied();
    void OnEnemyDied(const Gunman& enemy);

    /// Completes the stage, once, when the boss or the last enemy is dead and it is not lost.
    void CheckForWin();
    bool IsWon() const { return m_levelCompleteNotified; }
    bool IsLost() const { return m_gameOver; }

private:
    std::vector<Engine::Handle<Gunman>> m_aliveEnemies;
    bool m_forceGameOver = false;
    bool m_levelCompleteNotified = false;
    bool m_gameOver = false;
    bool m_bossKilled = false;
};

}  // namespace Trackmire
