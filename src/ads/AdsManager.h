#pragma once

#include "ads/systems/AdSystemBanners.h"
#include "ads/systems/AdSystemInterstitials.h"
#include "ads/systems/AdSystemRewardVideos.h"

namespace TQAds::Ads {

/// Owns the three ad systems and their providers, which it chooses from the settings once, at start-up.
class AdsManager final : public Engine::Component {
public:
    static constexpr auto OBJECT_NAME = "AdsManager";

    /// Any of the three may be null.
    void Initialise(AdSystemRewardVideos::IDelegate* rvDel, AdSystemInterstitials::IDelegate* intDel,
                    const std::shared_ptr<PromotionAds>& xPromoManager);
    void CoreInitialisationCompleted();
    void DoOnApplicationPause(bool isPaused);
    void SetConsent(bool canTrack);
    /// The manager as `Vodevudu` publishes it.
    std::shared_ptr<TQCore::AdsAccess> CreateAccess();

    bool CanShowInterstitial(const std::string& location) const { return m_intsSystem.CanShowInterstitial(location); }
    bool CanShowRewardAd(const std::string& location) const { return m_rvsSystem.CanShowRewardAd(location); }
    void TryToShowInterstitial(const std::string& location, Engine::Action onFinish);
    void ShowRewardAdAd(const std::string& location, AdSystemRewardVideos::RewardCallback onFinish);

    void EnableBannerAds(bool enabled) { m_bannersSystem.EnableBannerAds(enabled); }
    void SetBannerSizeToRegular() { m_bannersSystem.SetBannerSizeToRegular(); }
    void SetBannerSizeToRectangular() { m_bannersSystem.SetBannerSizeToRectangular(); }
    void SetBannerSize(BannerSize size) { m_bannersSystem.SetBannerSize(size); }
    void SetBannerPosition(BannerPosition position) { m_bannersSystem.SetBannerPosition(position); }
    void SetBannerBackgroundColor(Engine::Color color) { m_bannersSystem.SetBannerBackgroundColor(color); }

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void Update() override;

    /// Null when the system's waterfall names no usable provider.
    AdsProviderBase* GetAdSystemProvider(const AdSystemBase& adSystem);
    /// Every system that chooses a name gets the same provider.
    AdsProviderBase* ClassifyProvider(const std::string& providerName);
    AdsProviderBase& InitializeProvider(std::unique_ptr<AdsProviderBase> provider);

    std::vector<std::unique_ptr<AdsProviderBase>> m_providers;
    AdSystemInterstitials m_intsSystem;
    AdSystemRewardVideos m_rvsSystem;
    AdSystemBanners m_bannersSystem;
};

}  // namespace TQAds::Ads
