#pragma once

#include <functional>
#include <string>

#include "engine/math/Math.h"
#include "engine/scene/lifetime/Callback.h"

namespace TQAds::Ads {

/// How a request for a rewarded ad ended. Only `Finished` earns the reward.
enum class VideoResult { Failed, FailedNoInternet, Skipped, Finished };

}  // namespace TQAds::Ads

namespace TQCore {

/// Interstitials, rewarded videos and banners. Once the ad manager is gone, queries answer false and requests are
/// dropped.
class AdsAccess {
public:
    using RewardCallback = std::function<void(TQAds::Ads::VideoResult)>;

    virtual ~AdsAccess() = default;

    virtual bool CanShowInterstitialAd(const std::string& location) = 0;
    /// `interstitialFinished` runs when the ad has closed, or inside the call when none is shown.
    virtual void ShowInterstitialAd(const std::string& location, Engine::Action interstitialFinished) = 0;
    virtual bool CanShowRewardAd(const std::string& location) = 0;
    virtual void ShowRewardAd(const std::string& location, RewardCallback rewardAdFinished) = 0;
    virtual bool IsAdShowing() const = 0;

    virtual void SetBannerAdsEnabled(bool enabled) = 0;
    virtual void SetBannerSizeToRegular() = 0;
    virtual void SetBannerSizeToRectangular() = 0;
    virtual void SetBannerBackgroundColor(Engine::Color color) = 0;
};

}  // namespace TQCore
