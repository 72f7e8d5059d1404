/*
 * Takes the two mug shots once the world has advanced. Leaving goes through the unlock check,
 * whose continuation opens the start screen and resets the level.
 */
#include "game/screens/results/LevelCompleteScreen.h"

#include "game/GameManager.h"
#include "game/screens/cosmetics/ProjectCosmetics.h"
#include "game/screens/gems/GemManager.h"
#include "game/screens/portraits/MugShot.h"
#include "game/screens/stack/GameScreenManager.h"
#include "game/stage/levels/LevelManager.h"

namespace Trackmire {

REGISTER_COMPONENT(LevelCompleteScreen);

void LevelCompleteScreen::Describe(Engine::Fields<LevelCompleteScreen>& fields) {
    fields.Inherit<UI::Screen>()
        .Field("mugShot", &LevelCompleteScreen::m_mugShot)
        .Field("mugShotNext", &LevelCompleteScreen::m_mugShotNext)
        .Operation("ResetGame", &LevelCompleteScreen::ResetGame);
}

void LevelCompleteScreen::OnCreated() {
    GameManager::Instance().SetGameState(GameStates::STATE_MENU);
    // World() already counts the next world here: at 3, the beaten boss is 2 and the coming one 3.
    const int nextWorld = LevelManager::Instance().World();
    m_mugShot->TakePhoto(nextWorld - 1);
    m_mugShotNext->TakePhoto(nextWorld);
}

void LevelCompleteScreen::ResetGame() {
    // The exchange sets the flag and reads its old value in one step, so a second press starts no
    // second unlock check.
    if (std::exchange(m_leaving, true)) return;
    const auto leave = [] {
        GameScreenManager::ReplaceScreen(GameScreenManager::ScreenID::START_SCREEN);
        LevelManager::Instance().ResetCurrentLevel();
    };
    ProjectCosmetics::Instance().TryGetNextUnlock(GemManager::Instance().gems(), Engine::Bind(this, leave));
}

}  // namespace Trackmire
