// The offer to skip a stage for a video, made after several attempts or a long wait.

#include "core/facade/Tarvok.h"
#include "core/facade/access/AdsAccess.h"
#include "game/AdLocations.h"
#include "game/screens/ads/VideoOffer.h"
#include "game/screens/play/GameScreen.h"
#include "game/stage/GameplayEvents.h"
#include "game/stage/levels/LevelManager.h"
#include "settings/Settings.h"
#include "settings/blocks/game/GameplaySettings.h"

namespace Trackmire {

using TQAds::Ads::VideoResult;

// With a skipFailCount of 3, the offer appears once the third reset has been counted.
void GameScreen::SkipCheck() {
    const auto settings = Settings::Gameplay();
    if (settings->skipEnabled && LevelManager::Instance().LevelSkipCount() >= settings->skipFailCount) ShowSkipButton();
}

void GameScreen::ShowSkipButton() {
    // The tutorial panel takes precedence, and an offer that is not shown is not counted either.
    if (m_ftue) return;
    Tarvok::IncreaseRewardAdOfferedCount();
    m_skipLevelButton->SetActive(true);
}

void GameScreen::HideSkipButton() {
    m_skipLevelButton->SetActive(false);
}

void GameScreen::TryShowTimeOut() {
    // Any call ends a running wait, but just the first on a stage starts one. After a transition,
    // the first input starts the timer and a second stops it without a new start.
    m_timeout.Stop();
    if (m_levelCompleted || std::exchange(m_skipThisLevel, true)) return;
    m_timeout = StartRoutine(RunTimeOut());
}

Engine::Routine GameScreen::RunTimeOut() {
    const auto settings = Settings::Gameplay();
    // Zero turns the timed offer off. Otherwise the value is in milliseconds, so 2500 waits 2.5
    // seconds.
    if (settings->timeUntilSkip == 0) co_return;
    co_await Engine::WaitForSeconds(static_cast<float>(settings->timeUntilSkip) / 1000);
    if (settings->skipEnabled) ShowSkipButton();
}

void GameScreen::SkipButtonPressed() {
    if (!CheckVideoAvailable(AdLocations::REWARD_SKIP)) return;
    // The count is copied now, to be compared when the video ends. If it was 4 and the stage has
    // since been won, it is 5 and the reward is dropped.
    const auto handler = [this, stage = m_stagesDecided](VideoResult result) { HandleAfterSkipReward(result, stage); };
    TQCore::Vodevudu::Ads()->ShowRewardAd(AdLocations::REWARD_SKIP, Engine::Bind(this, handler));
}

void GameScreen::HandleAfterSkipReward(VideoResult result, int requestedOnStage) {
    if (result == VideoResult::FailedNoInternet) Tarvok::ShowPopUpInfo({});
    if (result != VideoResult::Finished || requestedOnStage != m_stagesDecided) return;
    LevelManager::Instance().SkipLevel();
    HideSkipButton();
    GameplayEvents::SendShowFTUEHand(false);
}

}  // namespace Trackmire
