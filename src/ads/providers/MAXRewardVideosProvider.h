#pragma once

#include "ads/providers/MAXFullScreenProvider.h"
#include "engine/scene/loop/Routine.h"

namespace TQAds::Ads {

/// Loads the one rewarded unit, and decides whether a closed video earned its reward.
class MAXRewardVideosProvider final : public MAXFullScreenProvider {
public:
    /// How long after the close, in seconds of game time, a reward still counts.
    static constexpr float AD_REWARD_MAX_WAIT_TIME = 0.5f;

    explicit MAXRewardVideosProvider(const AdsProviderMAX& adsProvider);

    bool IsAdReady() const { return IsReady(m_waterfallData.front()); }
    void ShowAd(const std::string& placement);
    const ImpressionRecord& PendingImpressionData() const { return m_waterfallData.front().pendingImpressionData; }

private:
    void LoadAd() override { Load(m_waterfallData.front()); }
    void OnAdLoaded() override;
    void OnAdDisplayFailed(const Mediation::ErrorInfo& error);
    void OnAdHidden();
    void OnAdReceivedReward();

    void RewardWatchedAd();
    void SkipAd();
    void ClearAdFlags();

    bool m_isAdRewarded = false;
    /// Runs while the ad is closed and its reward may still come.
    Engine::RoutineHandle m_skipWait;
};

}  // namespace TQAds::Ads
