/*
 * Runs the contest for one full-screen ad through a Format of member pointers, so that the same
 * steps serve each format. TryShowAnyAd asks for an outbidding promotion, then the provider's ad,
 * then a promotion as filler, and stops at the first one handed over for real. ShowProviderAd
 * keeps the impression it hands over, and later events of that ad take their id from it.
 */
#include "ads/systems/AdSystemFullScreen.h"

#include "ads/providers/MAXImpressionDataWrapper.h"
#include "core/analytics/events/AdSchemas.h"
#include "core/facade/Vodevudu.h"
#include "core/facade/access/AnalyticsAccess.h"

namespace TQAds::Ads {

bool AdSystemFullScreen::IsXPromoAdAvailable() const {
    return m_xPromoManager && std::invoke(m_format.isXPromoAvailable, m_xPromoManager);
}

bool AdSystemFullScreen::TryShowAnyAd() {
    if (TryShowXPromoAd(/*noFill=*/false) || TryShowProviderAd() || TryShowXPromoAd(/*noFill=*/true)) return true;
    ReportRejection("NO_FILL");
    if (TQCore::AnalyticsAccess* analytics = TQCore::Vodevudu::Analytics()) {
        analytics->AddEvent(TQAnalytics::Analytics::AdNoFillSchema(m_format.nameInNoFills));
    }
    return false;
}

bool AdSystemFullScreen::TryShowXPromoAd(bool noFill) {
    if (!IsXPromoAdAvailable()) return false;
    // Only the outbid question is given the provider, and that pointer may be null.
    const bool mayShow = noFill ? std::invoke(m_format.mayXPromoFillIn, m_xPromoManager)
                                : std::invoke(m_format.doesXPromoOutbid, m_xPromoManager, m_adsProvider.Get());
    if (!mayShow) return false;

    // A promotion takes the id of the paid impression that it displaces.
    const ImpressionRecord displaced = !noFill && IsProviderAdReady(CurrentLocation()) ? PendingImpression() : nullptr;
    // A filler interstitial hashes XPromoIntNoFill with the time and a salt. The same happens
    // without the suffix when a promotion wins and no paid ad is ready or its record is null.
    const std::string id = displaced
                               ? displaced->GetAdUniqueID()
                               : GenerateUniqueAdId(std::string(m_format.xPromoIdPrefix) + (noFill ? "NoFill" : ""));
    std::invoke(m_format.showXPromo, m_xPromoManager, id, noFill, ShownReport(Source::XPromo));
    // A simulated promotion has been recorded by now but counts as not shown, so the contest goes
    // on to the provider and may still end in NO_FILL.
    return !IsXPromoSimulationMode();
}

bool AdSystemFullScreen::TryShowProviderAd() {
    if (!IsProviderAdReady(CurrentLocation())) return false;
    ShowProviderAd(ShownReport(Source::Provider));
    return true;
}

void AdSystemFullScreen::ShowProviderAd(const Engine::Action& showCalled) {
    // Needs a provider, as PendingImpression dereferences it. The callers check for one.
    m_shownImpression = PendingImpression();
    std::invoke(m_format.showProviderAd, *m_adsProvider, CurrentLocation(), showCalled);
}

void AdSystemFullScreen::ReportRejection(const std::string& cause) const {
    SendAdShowRejectedAnalyticEvent(m_format.nameInRejections, cause);
}

Engine::Action AdSystemFullScreen::ShownReport(Source source) {
    // The waterfall index is read when the report runs, not when it is made.
    return Engine::Bind(this, [this, source] { SendDedezoAdEvent(AdInteraction::SHOWN, source, GetWaterfallIndex()); });
}

ImpressionRecord AdSystemFullScreen::PendingImpression() const {
    return std::invoke(m_format.pendingImpression, *m_adsProvider);
}

void AdSystemFullScreen::SetAdUniqueIDToSchema(Source source, AdSchema& schema) const {
    if (source == Source::XPromo && m_xPromoManager) {
        schema.SetAdUniqueID(std::invoke(m_format.displayingXPromoId, m_xPromoManager));
    } else if (source == Source::Provider && m_shownImpression) {
        schema.SetAdUniqueID(m_shownImpression->GetAdUniqueID());
    }
}

}  // namespace TQAds::Ads
