#pragma once

#include "ads/BannerLayout.h"
#include "ads/systems/AdSystemBase.h"
#include "engine/math/Math.h"
#include "engine/scene/loop/Routine.h"

namespace TQAds::Ads {

/// Keeps a banner on screen while the game wants one. The first load, and each one after a failure, waits twice as long
/// as the last, and until no full-screen ad is showing.
class AdSystemBanners final : public AdSystemBase {
public:
    static constexpr float AD_RELOAD_WAIT_TIME = 5;

    AdSystemBanners() : AdSystemBase("Banners") {}

    void Initialise(AdsProviderBase* provider, std::shared_ptr<PromotionAds> xPromoManager);

    void EnableBannerAds(bool enabled);
    /// Brings the provider's banner in line with what is wanted.
    void LoadBanner();
    void DestroyBanner();

    void SetBannerSizeToRegular() { SetBannerSize(BannerSize::REGULAR); }
    void SetBannerSizeToRectangular() { SetBannerSize(BannerSize::RECTANGULAR); }
    void SetBannerSize(BannerSize size);
    void SetBannerPosition(BannerPosition position);
    void SetBannerBackgroundColor(Engine::Color color);

private:
    std::vector<std::string> GetWaterfallFromAdsPlacementProvider(const Waterfalls& block) const override;
    void DealProviderAd() override;
    AdSchema GetNewAdSchema(Source source) const override;

    static Engine::Routine WaitLoadBanner(Engine::Handle<AdSystemBanners> self);
    void StartReloadWait();
    void ProviderAdLoadedEvent();
    void ProviderAdLoadFailedEvent(const std::string& error);
    void ProviderAdScreenDismissedEvent();

    bool m_bannerAdsEnabled = false;
    bool m_bannerLoadingOrShowing = false;
    bool m_firstTimeBannerInit = true;
    float m_adReloadTime = AD_RELOAD_WAIT_TIME;
    Engine::RoutineHandle m_reloadWait;
};

}  // namespace TQAds::Ads
