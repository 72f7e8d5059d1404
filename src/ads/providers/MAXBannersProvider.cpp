/*
 * Turns the mediation SDK's banner callbacks into app-wide ad events, and passes show, hide,
 * position and colour requests to the SDK for one ad unit id. The constructor subscribes first and
 * then has the SDK create the banner, which stays hidden until ShowAds is called. A payment is
 * also reported as an impression.
 */
#include "ads/providers/MAXBannersProvider.h"

#include "ads/providers/AdsProviderEvents.h"
#include "ads/providers/AdsProviderMAX.h"
#include "ads/providers/MAXImpressionDataWrapper.h"
#include "platform/config/Configuration.h"

namespace TQAds::Ads {

using namespace Mediation;

MAXBannersProvider::MAXBannersProvider(const AdsProviderMAX& adsProvider)
    : m_adsProvider(adsProvider), m_adUnitId(Engine::State<Platform::Configuration>().bannerUnitId) {
    auto& sdk = MediationEvents::Get().Banner;
    sdk.Loaded.Add(this, [](auto&&...) { AdsProviderEvents::Get().OnBannerAdLoadedEvent.Raise(); });
    sdk.LoadFailed.Add(this, [](const std::string&, const ErrorInfo& error) {
        AdsProviderEvents::Get().OnBannerAdLoadFailedEvent.Raise(error.message);
    });
    sdk.Clicked.Add(this, [](auto&&...) { AdsProviderEvents::Get().OnBannerAdClickedEvent.Raise(); });
    sdk.RevenuePaid.Add(this, &MAXBannersProvider::OnRevenuePaid);
    InitialiseBanners();
}

void MAXBannersProvider::InitialiseBanners() const {
    MediationSdk::Get().CreateBanner(m_adUnitId, m_bannerPosition);
    SetBackgroundColor({0, 0, 0, 1});
}

void MAXBannersProvider::ShowAds() const {
    MediationSdk::Get().ShowBanner(m_adUnitId);
}

void MAXBannersProvider::StopAds() const {
    MediationSdk::Get().HideBanner(m_adUnitId);
}

void MAXBannersProvider::SetBannerPosition(BannerPosition position) {
    // Any position other than BOTTOM counts as the top.
    const auto anchor = position == BannerPosition::BOTTOM ? BannerAnchor::BottomCentre : BannerAnchor::TopCentre;
    // The exchange stores the new anchor and returns the old one, so the SDK hears of real changes
    // only. As the anchor starts as BottomCentre, a first call with BOTTOM does nothing.
    if (std::exchange(m_bannerPosition, anchor) != anchor) MediationSdk::Get().UpdateBannerAnchor(m_adUnitId, anchor);
}

void MAXBannersProvider::SetBackgroundColor(Engine::Color color) const {
    MediationSdk::Get().SetBannerBackgroundColor(m_adUnitId, color);
}

void MAXBannersProvider::OnRevenuePaid(const std::string&, const AdInfo& info) {
    // The payment is all that the SDK tells of a banner impression.
    AdsProviderEvents::Get().OnBannerAdScreenPresentedEvent.Raise();
    AdsProviderEvents::Get().OnBannerAdScreenDismissedEvent.Raise();
    // The record is made on the spot: StartLoad and AdLoaded run back to back, so its load
    // duration is close to 0, and each payment gets an id of its own.
    MAXImpressionDataWrapper record;
    record.StartLoad();
    record.AdLoaded(info);
    m_adsProvider.SendCustomImpressionData<TQAnalytics::Analytics::AdImpressionStandardSchema>(record);
}

}  // namespace TQAds::Ads
