/*
 * Decides between win and loss for the whole stage. Gunmen report shots and deaths here, and each
 * one still in play calls `CheckForWin` every frame; `m_gameOver` and `m_levelCompleteNotified`
 * make that call do nothing once the stage is decided.
 */
#include "game/stage/gunmen/StageOutcome.h"

#include "core/facade/Tarvok.h"
#include "core/facade/Vodevudu.h"
#include "core/facade/access/AudioAccess.h"
#include "core/facade/access/HapticType.h"
#include "game/screens/stack/GameScreenManager.h"
#include "game/stage/GameplayEvents.h"
#include "game/stage/gunmen/Gunman.h"
#include "game/stage/levels/LevelManager.h"

namespace Trackmire {

void StageOutcome::Reopen() {
    m_forceGameOver = m_levelCompleteNotified = m_gameOver = m_bossKilled = false;
}

void StageOutcome::DefeatEnemies() {
    // The list is emptied before the loop, so a repeated call finds nobody left to knock over.
    for (const auto& enemy : std::exchange(m_aliveEnemies, {})) {
        if (enemy) enemy->ReceiveRandomBullet();
    }
}

void StageOutcome::OnPlayerDied() {
    // First, so that a listener that fails cannot leave a stage without enemies to be won.
    m_gameOver = true;
    GameScreenManager::ReplaceScreen(GameScreenManager::ScreenID::GAME_OVER);
    ForgetEnemies();
    GameplayEvents::SendLevelFailedEvent();
    LevelManager::Instance().SendGameOverEvent(ProjectAnalyticsHandler::Reason::FAILED);
}

void StageOutcome::OnEnemyDied(const Gunman& enemy) {
    // Also drops handles whose gunman is gone, which would otherwise keep the list from becoming
    // empty.
    std::erase_if(m_aliveEnemies, [&](const auto& each) { return !each || each.Get() == &enemy; });
    // A boss does not count as beaten once a civilian has been shot.
    if (!enemy.IsBoss() || m_forceGameOver) return;
    m_bossKilled = true;
    Tarvok::TriggerHaptics(TQHaptics::Haptics::HapticType::HEAVY);
    TQCore::Vodevudu::Audio()->PlayOneShotSFX(TQAudio::Sounds().Ring);
}

void StageOutcome::CheckForWin() {
    if (m_levelCompleteNotified || m_gameOver || !(m_bossKilled || m_aliveEnemies.empty())) return;
    // Set before anything is sent, so that the next gunman's check in the same frame does not
    // complete the level twice.
    m_levelCompleteNotified = true;
    ForgetEnemies();
    if (m_bossKilled) {
        GameplayEvents::SendBossKilledEvent();
        LevelManager::Instance().HandleBossKilled();
    }
    LevelManager::Instance().CompleteLevel();
}

}  // namespace Trackmire
