/*
 * Leads from the hit message to the next attempt. After the message the screen either offers a
 * video for another try or goes straight to OnLose. A finished video replays the stage, while a
 * loss first passes through the gem unlock and an interstitial. m_decided makes the first outcome
 * final, and m_videoPending keeps a second video from being requested while one is open.
 */
#include "game/screens/results/GameOverScreen.h"

#include "core/facade/Tarvok.h"
#include "core/facade/access/AdsAccess.h"
#include "core/ui/UIAnimator.h"
#include "game/AdLocations.h"
#include "game/GameManager.h"
#include "game/screens/ads/InterstitialManager.h"
#include "game/screens/ads/VideoOffer.h"
#include "game/screens/cosmetics/ProjectCosmetics.h"
#include "game/screens/gems/GemManager.h"
#include "game/screens/stack/GameScreenManager.h"
#include "game/stage/levels/LevelManager.h"
#include "settings/Settings.h"
#include "settings/blocks/game/GameplaySettings.h"

namespace Trackmire {

using Engine::Bind;
using TQAds::Ads::VideoResult;

REGISTER_COMPONENT(GameOverScreen);

void GameOverScreen::Describe(Engine::Fields<GameOverScreen>& fields) {
    fields.Inherit<UI::Screen>()
        .Field("youWereHit", &GameOverScreen::m_youWereHit)
        .Field("youWereHitAnim", &GameOverScreen::m_youWereHitAnim)
        .Field("oneLastChance", &GameOverScreen::m_oneLastChance)
        .Field("OLCTimer", &GameOverScreen::m_OLCTimer)
        .Operation("OnOneLastChancePressed", &GameOverScreen::OnOneLastChancePressed)
        .Operation("OnNotThanksPressed", &GameOverScreen::OnNotThanksPressed);
}

void GameOverScreen::OnCreated() {
    GameManager::Instance().SetGameState(GameStates::STATE_MENU);
    m_oneLastChance->SetActive(false);
    m_youWereHit->SetActive(true);
    m_youWereHitAnim->PlayAnimation(ANIM_YOUWEREHIT, Bind(this, &GameOverScreen::AfterYouWereHitAnim));
}

void GameOverScreen::AfterYouWereHitAnim() {
    m_youWereHit->SetActive(false);
    m_youWereHitAnim->Object().SetActive(false);

    const auto settings = Settings::Gameplay();
    // With a oneLastChanceMinLevel of 2, a loss at Level() 0 or 1 gets no offer.
    if (!settings->oneLastChanceActive || LevelManager::Instance().Level() < settings->oneLastChanceMinLevel) {
        return OnLose();
    }
    m_oneLastChance->SetActive(true);
    Tarvok::IncreaseRewardAdOfferedCount();
    m_OLCTimer->PlayAnimation(ANIM_COUNTDOWN, Bind(this, &GameOverScreen::AfterGameOverAnim));
    // The fraction is dropped and at least one second is kept, which also avoids dividing by zero
    // below. 5000 gives 5 seconds and a speed of 0.2, and 900 gives 1 second and normal speed.
    const int64_t wholeSeconds = std::max<int64_t>(settings->oneLastChanceTimer / 1000, 1);
    m_OLCTimer->SetAnimatorSpeed(1 / static_cast<float>(wholeSeconds));
}

void GameOverScreen::AfterGameOverAnim() {
    // With oneLastChanceOptIn, the end of the count-down acts like a press on the offer; without
    // it, like a refusal.
    Settings::Gameplay()->oneLastChanceOptIn ? OnOneLastChancePressed() : OnLose();
}

void GameOverScreen::OnOneLastChancePressed() {
    if (m_decided || m_videoPending || !CheckVideoAvailable(AdLocations::REWARD_ONELASTCHANCE)) return;
    m_videoPending = true;
    // Stops the count-down, so that it cannot run out and decide the loss while the video is open.
    m_OLCTimer->SetAnimatorSpeed(0);
    TQCore::Vodevudu::Ads()->ShowRewardAd(AdLocations::REWARD_ONELASTCHANCE,
                                          Bind(this, &GameOverScreen::HandleVideoResult));
}

void GameOverScreen::HandleVideoResult(VideoResult result) {
    m_videoPending = false;
    // The player may have refused while the video was pending, and the loss is then already on its
    // way.
    if (m_decided) return;
    if (result == VideoResult::Finished) {
        m_decided = true;
        // A watched video costs no more than the stage, even when onLoseResetWorld is set.
        PlayAgain(false);
    } else if (result == VideoResult::FailedNoInternet) {
        Tarvok::ShowPopUpInfo({});
    } else {
        m_OLCTimer->SetAnimatorSpeed(1);
    }
}

void GameOverScreen::OnLose() {
    // A refusal and the end of the count-down can both arrive here; just the first unlocks gems
    // and moves on.
    if (std::exchange(m_decided, true)) return;
    m_oneLastChance->SetActive(false);
    ProjectCosmetics::Instance().TryGetNextUnlock(GemManager::Instance().gems(),
                                                  Bind(this, &GameOverScreen::AfterUnlockingGems));
}

void GameOverScreen::AfterUnlockingGems() {
    // Read before the ad and copied into the callback, so the choice is fixed while the ad is
    // showing.
    const bool wholeWorld = Settings::Gameplay()->onLoseResetWorld;
    InterstitialManager::Instance().TryShowAd(AdLocations::INTERS_LEVELFAILED,
                                              Bind(this, [wholeWorld] { PlayAgain(wholeWorld); }));
}

// Static, so it needs no member of the screen that ReplaceScreen is replacing.
void GameOverScreen::PlayAgain(bool wholeWorld) {
    // The screen comes first, so that it counts the reset towards the skip offer.
    GameScreenManager::ReplaceScreen(GameScreenManager::ScreenID::GAMEPLAY_SCREEN);
    auto& levels = LevelManager::Instance();
    wholeWorld ? levels.ResetCurrentWorld() : levels.ResetCurrentLevel();
}

}  // namespace Trackmire
