/*
 * A request for a rewarded video is held as one callback, while a blocker covers the screen until
 * the video starts or the wait is over. The blocker talks back through its own delegate interface,
 * which this class implements, to have the show tried again or the request given up. The ad events
 * report how an attempt went, and the request ends by way of a result passed to the callback.
 */
#pragma once

#include "ads/systems/AdSystemFullScreen.h"
#include "ads/systems/RewardAdBlocker.h"
#include "core/facade/access/AdsAccess.h"

namespace TQAds::Ads {

/// Shows a rewarded video when the player asks for one, and tells the caller how it ended. No pacing applies.
class AdSystemRewardVideos final : public AdSystemFullScreen, public RewardAdBlocker::IDelegate {
public:
    using RewardCallback = TQCore::AdsAccess::RewardCallback;

    static constexpr auto AD_UNIT_TYPE_REWARD = "reward";
    static constexpr int ERROR_CODE_NO_INTERNET = 520;

    struct IDelegate {
        virtual ~IDelegate() = default;
        virtual Engine::Template GetRewardAdBlocker() const = 0;
    };

    struct AdPlacement {
        std::string PlacementName;
        std::string RewardName;
        int RewardAmount = 0;

        std::string ToString() const;
    };

    AdSystemRewardVideos();

    void Initialise(AdsProviderBase* provider, std::shared_ptr<PromotionAds> xPromoManager, IDelegate* del);

    bool CanShowRewardAd(const std::string& location) const;
    /// `onFinish` runs once, unless another request takes its place.
    void ShowRewardAd(std::string location, RewardCallback onFinish);

    void RetryRewardVideo() override;
    // Reached from the blocker's Update when the last attempt has used up its overtime without an
    // answer.
    void KillRewardAdBlocker() override { FailRequest(VideoResult::Failed); }

private:
    std::vector<std::string> GetWaterfallFromAdsPlacementProvider(const Waterfalls& block) const override;
    void DealProviderAd() override { m_adsProvider->DealRewards(); }
    AdSchema GetNewAdSchema(Source source) const override;
    bool IsProviderAdReady(const std::string& location) const override;

    void ShowBlocker();
    void RemoveBlocker();
    void CallRewardCallback(VideoResult result);
    void FailRequest(VideoResult result);

    void AdLoadedEvent();
    void AdStartedEvent(Source source);
    void AdSkippedEvent(Source source);
    void AdRewardedEvent(Source source);
    void AdShowFailedEvent(Source source, int errorCode);

    // There is room for one callback only, which is why a second request takes the place of the
    // first.
    RewardCallback m_adCallback;
    Engine::Handle<IDelegate> m_delegate;
    Engine::Handle<RewardAdBlocker> m_rewardAdBlocker;
};

}  // namespace TQAds::Ads
