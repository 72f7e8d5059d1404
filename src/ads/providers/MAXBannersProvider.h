#pragma once

#include <string>

#include "ads/BannerLayout.h"
#include "ads/sdk/MediationSdk.h"

namespace TQAds::Ads {

class AdsProviderMAX;

/// The mediation SDK's one banner, which is made once and from then on only shown and hidden.
class MAXBannersProvider final : public Engine::Tracked {
public:
    explicit MAXBannersProvider(const AdsProviderMAX& adsProvider);

    void ShowAds() const;
    void StopAds() const;
    void SetBannerPosition(BannerPosition position);
    void SetBackgroundColor(Engine::Color color) const;

private:
    void InitialiseBanners() const;
    void OnRevenuePaid(const std::string& adUnitId, const Mediation::AdInfo& info);

    const AdsProviderMAX& m_adsProvider;
    std::string m_adUnitId;
    Mediation::BannerAnchor m_bannerPosition = Mediation::BannerAnchor::BottomCentre;
};

}  // namespace TQAds::Ads
