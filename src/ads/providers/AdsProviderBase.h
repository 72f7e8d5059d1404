#pragma once

#include <memory>
#include <string>

#include "ads/BannerLayout.h"
#include "engine/math/Math.h"
#include "engine/scene/lifetime/Callback.h"

namespace Engine {
class SceneObject;
}

namespace TQAds::Ads {

class MAXImpressionDataWrapper;
using ImpressionRecord = std::shared_ptr<MAXImpressionDataWrapper>;

/// One source of paid ads, shared by the ad systems that chose it. It reports through `AdsProviderEvents`.
class AdsProviderBase : public Engine::Tracked {
public:
    virtual ~AdsProviderBase() = default;

    virtual std::string GetProviderName() const = 0;

    virtual void Init(Engine::SceneObject& /*adsManager*/) {}
    virtual void DoOnEnable() {}
    virtual void DoOnDisable() {}
    virtual void DoUpdate(float /*unscaledDeltaTime*/) {}
    virtual void DoOnApplicationPause(bool /*isPaused*/) {}
    virtual void SetConsent(bool /*consented*/) {}

    /// Each ad system claims its format right after `Init`.
    virtual void DealInterstial() { m_providingInt = true; }
    virtual void DealRewards() { m_providingRV = true; }
    virtual void DealBanners() { m_providingBanner = true; }
    bool ProvidingInterstitial() const { return m_providingInt; }
    bool ProvidingRewardVideo() const { return m_providingRV; }
    bool ProvidingBanner() const { return m_providingBanner; }

    virtual void LoadInterstitial() {}
    /// May choose anew which ad is the next to show.
    virtual bool IsInterstitialReady() { return true; }
    virtual bool IsInterstitialPlacementCapped(const std::string& /*location*/) { return false; }
    virtual int GetWaterfallIndex() const { return 0; }
    /// `showCalled`, which may be empty, runs only if an ad is handed over for display.
    virtual void ShowInterstitial(const std::string& /*location*/, const Engine::Action& /*showCalled*/) {}

    virtual bool IsRewardedVideoAvailable(const std::string& /*location*/) { return true; }
    virtual void ShowRewardedVideo(const std::string& /*location*/, const Engine::Action& /*showCalled*/) {}

    /// The record of the ad that is on screen or next to show; null when the format is not being loaded.
    virtual ImpressionRecord PendingIntImpressionData() const { return nullptr; }
    virtual ImpressionRecord PendingRVImpressionData() const { return nullptr; }

    virtual void LoadBanner() {}
    virtual void DestroyBanner() {}
    virtual void SetBannerPosition(BannerPosition /*position*/) {}
    virtual void SetBannerSize(BannerSize /*size*/) {}
    virtual void SetBannerBackgroundColor(Engine::Color /*color*/) {}

private:
    bool m_providingInt = false;
    bool m_providingBanner = false;
    bool m_providingRV = false;
};

}  // namespace TQAds::Ads
