/*
 * Sets up the screen stack when the main scene starts and then waits for a world to be won. Init
 * pushes the start screen, and the completion event leads through an interstitial to the
 * level-complete screen.
 */
#include "game/GameManager.h"

#include "core/facade/Tarvok.h"
#include "engine/ui/Canvas.h"
#include "game/AdLocations.h"
#include "game/screens/ads/InterstitialManager.h"
#include "game/screens/stack/GameScreenManager.h"
#include "game/stage/GameplayEvents.h"

namespace Trackmire {

using ScreenID = GameScreenManager::ScreenID;

REGISTER_COMPONENT(GameManager);

void GameManager::Describe(Engine::Fields<GameManager>& fields) {
    fields.Field("canvas", &GameManager::m_canvas);
}

void GameManager::Init() {
    // The canvas comes first, so that the pushed screen has a root to sit under.
    UI::ScreenManager::Instance().SetRootCanvas(*m_canvas);
    GameScreenManager::PushScreen(ScreenID::START_SCREEN);
    m_currentState = GameStates::STATE_MENU;
    GameplayEvents::Get().WorldCompleteEvent.Add(this, &GameManager::GameplayEvents_WorldCompleteEvent);
}

void GameManager::OnFirstFrame() {
    Tarvok::EnableBannerAds(true);
}

void GameManager::GameplayEvents_WorldCompleteEvent() {
    // Not within the event, which comes before the world index has moved on.
    StartRoutine(Engine::After(Engine::NextFrame(), [] {
        // The screen is replaced in the callback, so it opens when the ad is over, or at once when
        // none is shown.
        InterstitialManager::Instance().TryShowAd(AdLocations::INTERS_BOSSDEFEATED,
                                                  [] { GameScreenManager::ReplaceScreen(ScreenID::LEVEL_COMPLETE); });
    }));
}

}  // namespace Trackmire
