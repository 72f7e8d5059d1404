/*
 * Decides whether a selected promotion outbids a paid ad, and carries out its show. CanDisplayAd
 * weighs the paid provider's pending revenue against the campaign's own bid and the player's LTV.
 * ShowFullScreenAd serves both ad types: it moves the ready driver to the running ones, records
 * the ad in m_displayedAd and starts the driver with four callbacks. Those callbacks rely on
 * m_displayedAd to know which type is on screen. Finish and failure lead to EndDisplay, which
 * makes way for the next ad, while skip and click only send events.
 */
#include "crosspromotion/ads/XPromoManager.h"

#include "ads/providers/AdsProviderBase.h"
#include "ads/providers/MAXImpressionDataWrapper.h"
#include "core/analytics/events/AdSchemas.h"
#include "core/events/XPromoEvents.h"
#include "core/facade/Vodevudu.h"
#include "core/facade/access/AdsAccess.h"
#include "core/facade/access/AnalyticsAccess.h"
#include "core/facade/access/CoreAccess.h"
#include "core/savedata/Buckets.h"
#include "crosspromotion/display/DisplayDriverManager.h"
#include "engine/scene/loop/Random.h"
#include "platform/diagnostics/Log.h"
#include "settings/Settings.h"
#include "settings/blocks/ads/XPromoSettings.h"

namespace TQXPromo::XPromoAds {

using Events::XPromoEvents;
using TQCore::Vodevudu;
using TQCore::SaveData::BucketXPromo;

namespace {

// A provider without a record gives the unknown marker, not zero, since zero would count in
// CanDisplayAd as a real bid that is easily beaten.
double RevenueOf(const TQAds::Ads::ImpressionRecord& record) {
    return record ? record->GetRevenue() : TQAds::Ads::MAXImpressionDataWrapper::UNKNOWN_REVENUE;
}

// The code travels only with the reward event; for an interstitial just the message is sent.
void SendShowFailed(AdType type, XPromoManager::ShowError code, const std::string& message) {
    if (type == AdType::INTERSTITIAL) XPromoEvents::SendOnInterstitialAdShowFailedEvent(message);
    if (type == AdType::REWARD) XPromoEvents::SendOnRewardAdShowFailedEvent(static_cast<int>(code), message);
}

void SetBannerAdsEnabled(bool enabled) {
    if (TQCore::AdsAccess* ads = Vodevudu::Ads()) ads->SetBannerAdsEnabled(enabled);
}

}  // namespace

bool XPromoManager::SimulationMode() {
    return Settings::XPromo()->simulationMode;
}

int XPromoManager::GetImpressionsCount() {
    return Vodevudu::Core()->GetInt(BucketXPromo::IMPRESSIONS_COUNT, 0);
}

bool XPromoManager::IsNoFillAllowed(AdType type) {
    if (type == AdType::INTERSTITIAL) return Settings::XPromo()->interstitialNoFillAllowed;
    return type == AdType::REWARD && Settings::XPromo()->rewardNoFillAllowed;
}

// In this mode CanDisplayAd refuses every bid. ShowFullScreenAd does not look at it, so a
// promotion can still be shown when the paid side had no ad.
bool XPromoManager::IsOnlyNoFillAllowed() {
    return Settings::XPromo()->onlyNoFillMode;
}

bool XPromoManager::CanDisplayInterstitialAd(const TQAds::Ads::AdsProviderBase* provider) {
    return provider && CanDisplayAd(AdType::INTERSTITIAL, RevenueOf(provider->PendingIntImpressionData()));
}

bool XPromoManager::CanDisplayRewardAd(const TQAds::Ads::AdsProviderBase* provider) {
    return provider && CanDisplayAd(AdType::REWARD, RevenueOf(provider->PendingRVImpressionData()));
}

bool XPromoManager::CanDisplayAd(AdType type, double providerBid) const {
    const AdPtr ad = GetSelectedAd(type);
    if (!ad || IsOnlyNoFillAllowed()) return false;
    // With no ordered ad to take the rest, the selection ignored how unlikely the testing ads are together.
    if (ad->IsTestingAd() && !m_ads.AvailableOrderedAdExists(type) &&
        Engine::Random::Value() > m_ads.GetTestingAdsProbabilitiesSum(type)) {
        // With a sum of 0.3, a draw of 0.5 ends here and one of 0.2 goes on to the bids. Each call
        // draws anew, so two calls for the same ad can differ.
        return false;
    }
    const XPromoCampaign& entry = *ad->Campaign();
    return providerBid >= 0 && entry.minLtv <= GetCurrentLtv() && providerBid <= entry.bid;
}

void XPromoManager::ShowInterstitialAd(const std::string& adUniqueId, bool providerNoFill,
                                       const Engine::Action& adShowCalledCallback) {
    ShowFullScreenAd(AdType::INTERSTITIAL, adUniqueId, providerNoFill, adShowCalledCallback);
}

void XPromoManager::ShowRewardAd(const std::string& adUniqueId, bool providerNoFill,
                                 const Engine::Action& adShowCalledCallback) {
    ShowFullScreenAd(AdType::REWARD, adUniqueId, providerNoFill, adShowCalledCallback);
}

void XPromoManager::ShowFullScreenAd(AdType type, const std::string& adUniqueId, bool providerNoFill,
                                     const Engine::Action& adShowCalledCallback) {
    if (providerNoFill && !IsNoFillAllowed(type)) {
        return SendShowFailed(type, ShowError::NoFillNotAllowed,
                              fmt::format("{} no fill ads are not allowed.", NameOf(type)));
    }
    if (!IsAdReady(type)) {
        return SendShowFailed(type, ShowError::NotReady,
                              fmt::format("No {} ad is loaded. This shouldn't happen.", NameOf(type)));
    }

    // Taking the driver out means that this ad no longer counts among the ready ones. The local
    // copies of driver and ad keep both alive to the end of this method, even if a callback ends
    // the display while DisplayCrossPromo is still running.
    const Driver driver = m_adDisplayers.extract(type).mapped();
    const AdPtr ad = GetSelectedAd(type);
    m_runningDisplayers[type] = driver;
    m_displayedAd = ad;
    m_displayingAdIDs[type] = adUniqueId;
    // Raised before SendImpression, which reads the count again: after four earlier shows this one
    // is reported as the fifth.
    Vodevudu::Core()->SetInt(BucketXPromo::IMPRESSIONS_COUNT, GetImpressionsCount() + 1);
    if (type == AdType::INTERSTITIAL) XPromoEvents::SendOnInterstitialAdStartedEvent();
    if (type == AdType::REWARD) XPromoEvents::SendOnRewardAdStartedEvent();
    SendImpression(*ad, adUniqueId, providerNoFill);
    SetBannerAdsEnabled(false);
    // Simulation ends the show at once without starting the driver. m_displayedAd must be set by
    // now, or the finish would find no ad to report.
    if (SimulationMode()) return AdDisplayFinished();

    if (adShowCalledCallback) adShowCalledCallback();
    driver->DisplayCrossPromo(adUniqueId, {.failed = Engine::Bind(this, &XPromoManager::AdDisplayFailed),
                                           .skipped = Engine::Bind(this, &XPromoManager::AdDisplaySkipped),
                                           .finished = Engine::Bind(this, &XPromoManager::AdDisplayFinished),
                                           .clicked = Engine::Bind(this, &XPromoManager::AdDisplayClicked)});
}

void XPromoManager::SendImpression(const XPromoAd& ad, const std::string& adUniqueId, bool providerNoFill) {
    TQCore::AnalyticsAccess* analytics = Vodevudu::Analytics();
    // Without analytics the show still goes on; only the report is left out.
    if (!analytics) return;
    const XPromoCampaign& entry = *ad.Campaign();
    analytics->AddEvent(TQAnalytics::Analytics::XPromoAdSchema(
        ad.Creative().adType, adUniqueId, entry.creativeID, ad.Creative().targetGameID, entry.campaignID, entry.type,
        entry.tenjinCampaignName, entry.impressionIndex, GetImpressionsCount(), ad.GetProbability(), entry.minLtv,
        entry.bid, GetCurrentLtv(), providerNoFill, SimulationMode()));
}

void XPromoManager::AdDisplayFinished() {
    if (!m_displayedAd) {
        Platform::Log::Error("XPromoDisplayClosed() called multiple times or there is no ad currently displaying.");
        // No ad means no reward event and no new selection, but the banners still come back, so a
        // stray close cannot leave them off.
        return SetBannerAdsEnabled(true);
    }
    const AdType type = m_displayedAd->GetAdType();
    if (type == AdType::INTERSTITIAL) XPromoEvents::SendOnInterstitialAdFinishedEvent();
    if (type == AdType::REWARD) XPromoEvents::SendOnRewardAdRewardedEvent();
    EndDisplay(type);
}

void XPromoManager::AdDisplayFailed() {
    if (!m_displayedAd) return;
    const AdType type = m_displayedAd->GetAdType();
    SendShowFailed(type, ShowError::DisplayFailed, "No message");
    EndDisplay(type);
}

// Leaves m_displayedAd and the running driver in place, as a skip does not end the display by
// itself. A skipped interstitial sends nothing.
void XPromoManager::AdDisplaySkipped() {
    if (IsDisplaying(AdType::REWARD)) XPromoEvents::SendOnRewardAdSkippedEvent();
}

void XPromoManager::AdDisplayClicked() {
    if (IsDisplaying(AdType::INTERSTITIAL)) XPromoEvents::SendOnInterstitialAdClickedEvent();
    if (IsDisplaying(AdType::REWARD)) XPromoEvents::SendOnRewardAdClickedEvent();
}

// The old ad is cleared before the next is selected, and only for the type that was shown, so the
// other type keeps its selection.
void XPromoManager::EndDisplay(AdType type) {
    m_runningDisplayers.erase(type);
    ClearPreviousAd(type);
    SelectNextAd(type);
    SetBannerAdsEnabled(true);
}

}  // namespace TQXPromo::XPromoAds
