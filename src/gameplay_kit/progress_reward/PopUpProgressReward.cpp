/*
 * Runs the closing part of the reward flow, from the filling gauge to the result that the caller
 * receives. Config comes first and starts the item, which later calls SetUnlockID and then
 * ProgressFlowComplete; that starts one of two timed endings. An award, a refusal and the
 * still-locked ending all finish through CloseAndTryCallback, which reports the result and closes.
 */
#include "gameplay_kit/progress_reward/PopUpProgressReward.h"

#include "core/facade/Tarvok.h"
#include "gameplay_kit/cosmetics/CosmeticManager.h"
#include "gameplay_kit/progress_reward/ProgressRewardItem.h"
#include "settings/Settings.h"
#include "settings/blocks/game/ProgressRewardSettings.h"

namespace TQGameplay {
namespace {

// Held in the engine's state, not in a member, so that the static IsShowing can ask without a
// pop-up at hand. Config sets it only when there is a cosmetic to fill.
Engine::Handle<PopUpProgressReward>& Showing() {
    return Engine::State<Engine::Handle<PopUpProgressReward>>();
}

void UnlockAndEquip(const std::string& clientID) {
    // The pop-up's id stays empty until the item's fill has ended, and an empty id unlocks
    // nothing.
    if (!clientID.empty()) CosmeticManager::Instance().UnlockItemWithClientID(clientID, true);
}

}  // namespace

REGISTER_COMPONENT(PopUpProgressReward);

void PopUpProgressReward::Describe(Engine::Fields<PopUpProgressReward>& fields) {
    fields.Inherit<PopUpBase>()
        .Field("progressRewardItem", &PopUpProgressReward::m_progressRewardItem)
        .Field("rewardedVideoButton", &PopUpProgressReward::m_rewardedVideoButton)
        .Field("noThanksButton", &PopUpProgressReward::m_noThanksButton)
        .Operation("OnRewardVideoClicked", &PopUpProgressReward::OnRewardVideoClicked)
        .Operation("OnNoThanksPressed", &PopUpProgressReward::OnNoThanksPressed);
}

bool PopUpProgressReward::IsShowing() {
    return static_cast<bool>(Showing());
}

void PopUpProgressReward::Config(int levelForOverride, ProgressRewardManager::ResultCallback callback) {
    // Stored before the item is configured, because the failing branch below reports its result at
    // once.
    m_levelCompleteCallback = std::move(callback);
    if (m_progressRewardItem->Config(levelForOverride, *this)) {
        Showing() = this;
    } else {
        Object().SetActive(false);  // no outro for what was never seen
        CloseAndTryCallback(Result::PopupNotShown);
    }
}

void PopUpProgressReward::ProgressFlowComplete(bool hasUnlocked) {
    StartRoutine(hasUnlocked ? UnlockedEnding() : StillLockedEnding());
}

Engine::Routine PopUpProgressReward::UnlockedEnding() {
    const auto settings = Settings::ProgressReward();
    m_rewardedVideoButton->SetActive(settings->useRewardAd);
    Tarvok::IncreaseRewardAdOfferedCount();
    if (settings->useRewardAd) {
        // The setting is in milliseconds: 2500 holds the no-thanks button back for 2.5 seconds.
        co_await Engine::WaitForSeconds(static_cast<float>(settings->timeBeforeNoThanksShown) / 1000);
    } else {
        AwardCosmetic(false);
    }
    m_noThanksButton->SetActive(true);
}

Engine::Routine PopUpProgressReward::StillLockedEnding() {
    co_await Engine::WaitForSeconds(CONTINUE_DELAY);
    CloseAndTryCallback(Result::RewardInProgress);
}

void PopUpProgressReward::OnRewardVideoClicked() {
    // The pop-up may be gone by the time the video is over, so the lambda carries its own copy of
    // the id and can still give the cosmetic. In that case no result is reported.
    Tarvok::ShowRewardAd(Settings::ProgressReward()->adLocation,
                         [popUp = Engine::Handle(this), clientID = m_unlockClientID] {
                             if (popUp) return popUp->OnRewardVideoComplete();
                             UnlockAndEquip(clientID);
                         });
}

void PopUpProgressReward::AwardCosmetic(bool /*rewardAd*/) {
    UnlockAndEquip(m_unlockClientID);
    CloseAndTryCallback(Result::AdRewardShown);
}

void PopUpProgressReward::OnNoThanksPressed() {
    // Refusing skips the cosmetic and also puts its saved percentage back to 0, so progress
    // towards it would start afresh.
    CosmeticManager::Instance().SkipItemWithClientID(m_unlockClientID);
    ProgressRewardManager::Instance().UserSkippedReward(m_unlockClientID);
    CloseAndTryCallback(Result::RewardRejected);
}

void PopUpProgressReward::CloseAndTryCallback(Result result) {
    // The result goes out before the pop-up starts to close.
    Engine::CallOnce(m_levelCompleteCallback, result);
    Close();
}

}  // namespace TQGameplay
