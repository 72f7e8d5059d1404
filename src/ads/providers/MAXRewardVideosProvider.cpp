/*
 * Shows rewarded videos and settles each closed one as either rewarded or skipped, whichever of
 * the close and the reward the SDK reports first. An early reward is noted in m_isAdRewarded;
 * after a close without one, m_skipWait leaves it a short time to arrive. The next load after a
 * close waits for that decision.
 */
#include "ads/providers/MAXRewardVideosProvider.h"

#include "ads/providers/AdsProviderEvents.h"
#include "ads/providers/AdsProviderMAX.h"
#include "core/scene/CoroutineHelper.h"
#include "platform/config/Configuration.h"

namespace TQAds::Ads {

using namespace Mediation;

MAXRewardVideosProvider::MAXRewardVideosProvider(const AdsProviderMAX& adsProvider)
    : MAXFullScreenProvider(adsProvider, FullScreenFormat::Rewarded,
                            {Engine::State<Platform::Configuration>().rewardedUnitId}) {
    auto& sdk = MediationEvents::Get().Rewarded;
    Listen(sdk.Displayed, [](auto&&...) { AdsProviderEvents::Get().OnRewardedVideoAdStartedEvent.Raise(); });
    Listen(sdk.Clicked, [](auto&&...) { AdsProviderEvents::Get().OnRewardedVideoAdClickedEvent.Raise(); });
    Listen(sdk.Hidden, [this](auto&&...) { OnAdHidden(); });
    Listen(sdk.DisplayFailed, [this](auto&, const ErrorInfo& error, const AdInfo&) { OnAdDisplayFailed(error); });
    Listen(sdk.ReceivedReward, [this](auto&&...) { OnAdReceivedReward(); });
    LoadAd();
}

void MAXRewardVideosProvider::ShowAd(const std::string& placement) {
    // Without a ready ad the call ends silently, with no failure event.
    if (!IsAdReady()) return;
    // A reward that came too late for the last video must not pay for this one.
    ClearAdFlags();
    Show(m_waterfallData.front(), placement);
}

void MAXRewardVideosProvider::OnAdLoaded() {
    AdsProviderEvents::Get().OnRewardedVideoAdLoadedEvent.Raise();
}

void MAXRewardVideosProvider::OnAdDisplayFailed(const ErrorInfo& error) {
    AdsProviderEvents::Get().OnRewardedVideoAdShowFailedEvent.Raise(error.code, error.message);
    // Has to precede AdAttemptCompleted, which puts a blank record in place of the failed ad's.
    m_adsProvider.SendCustomImpressionData<TQAnalytics::Analytics::AdImpressionErrorSchema>(*PendingImpressionData());
    AdAttemptCompleted(m_waterfallData.front());
}

void MAXRewardVideosProvider::OnAdHidden() {
    if (m_isAdRewarded) return RewardWatchedAd();
    m_skipWait = TQCore::Utils::CoroutineHelper::Run(Engine::After(
        Engine::WaitForSeconds(AD_REWARD_MAX_WAIT_TIME), Engine::Bind(this, &MAXRewardVideosProvider::SkipAd)));
}

void MAXRewardVideosProvider::OnAdReceivedReward() {
    m_isAdRewarded = true;
    // While the video is still open no wait is running, so only the flag is set and OnAdHidden
    // acts on it later.
    if (m_skipWait.IsRunning()) RewardWatchedAd();
}

void MAXRewardVideosProvider::RewardWatchedAd() {
    // Stopping the wait first keeps SkipAd from running for the same video.
    ClearAdFlags();
    AdsProviderEvents::Get().OnRewardedVideoAdRewardedEvent.Raise();
    AdAttemptCompleted(m_waterfallData.front());
}

void MAXRewardVideosProvider::SkipAd() {
    ClearAdFlags();
    AdsProviderEvents::Get().OnRewardedVideoAdSkippedEvent.Raise();
    AdAttemptCompleted(m_waterfallData.front());
}

void MAXRewardVideosProvider::ClearAdFlags() {
    m_isAdRewarded = false;
    // Leaves an empty handle behind, so a reward that comes after SkipAd finds no wait running and
    // pays nothing.
    std::exchange(m_skipWait, {}).Stop();
}

}  // namespace TQAds::Ads
