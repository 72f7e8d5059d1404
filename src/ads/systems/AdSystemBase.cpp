/*
 * Gives ad systems their two sources, their analytics events and a shared mark that a full-screen
 * ad is up. A derived system supplies its waterfall list, its deal call and its schema through
 * virtual methods, which the base calls. Initialise has to run before ads are shown, as it stores
 * the provider and the promotions; either may be null. OnAdStarted and OnAdFinished move the
 * shared mark, and IsAdShowing reads it.
 */
#include "ads/systems/AdSystemBase.h"

#include <fmt/format.h>

#include "ads/PromotionAds.h"
#include "ads/providers/AdsProviderBase.h"
#include "core/analytics/events/AdSchemas.h"
#include "core/analytics/events/GenericEvent.h"
#include "core/events/AdEvents.h"
#include "core/facade/Vodevudu.h"
#include "core/facade/access/AnalyticsAccess.h"
#include "core/utils/Crypto.h"
#include "engine/Engine.h"
#include "settings/Settings.h"
#include "settings/blocks/ads/AdPlacementProviderWaterfall.h"

namespace TQAds::Ads {

using TQAnalytics::Analytics::GenericEvent;
using TQCore::Vodevudu;

namespace {

// One state for the whole application, so a banner's reload can hold back while another system's
// ad is up.
struct FullScreenAd : Engine::AppState<FullScreenAd> {
    bool isShowing = false;
};

void SetInteraction(TQAnalytics::Analytics::AdSchema& schema, AdSystemBase::AdInteraction interaction) {
    using enum AdSystemBase::AdInteraction;
    switch (interaction) {
        case SHOWN: return schema.SetInteractionShown();
        case CLICKED: return schema.SetInteractionClicked();
        case REWARDED: return schema.SetInteractionRewarded();
        case SKIPPED: return schema.SetInteractionSkipped();
        case CLOSED: return schema.SetInteractionClosed();
        case FAILED: return schema.SetInteractionFailed();
    }
}

}  // namespace

bool AdSystemBase::IsAdShowing() {
    return FullScreenAd::Get().isShowing;
}

std::string AdSystemBase::GenerateUniqueAdId(const std::string& adId) {
    // The salt tells apart ids made from the same adId within one millisecond.
    const int salt = Engine::Random::Range(0, std::numeric_limits<int>::max());
    return TQCore::Utils::Encryption::CalculateMD5Hash(
        fmt::format("{}{}{}", adId, Engine::Time::EpochMilliseconds(), salt));
}

std::vector<std::string> AdSystemBase::GetProvidersWaterfall() const {
    return GetWaterfallFromAdsPlacementProvider(
        *Settings::OrDefault(Settings::Document()->adPlacementProviderWaterfall));
}

void AdSystemBase::Initialise(AdsProviderBase* provider, std::shared_ptr<PromotionAds> xPromoManager) {
    m_xPromoManager = std::move(xPromoManager);
    m_adsProvider = provider;
    // m_adsProvider is set above first, because overrides of DealProviderAd call through it
    // unchecked.
    if (provider) DealProviderAd();
}

void AdSystemBase::OnAdStarted() {
    AdEvents::SendAdStartedShowEvent();
    FullScreenAd::Get().isShowing = true;
}

void AdSystemBase::OnAdFinished() {
    // A plain flag and not a count: one call clears it however many starts came before. A show
    // that failed without starting ends here too.
    FullScreenAd::Get().isShowing = false;
}

std::string AdSystemBase::GetMediatorName(Source source) const {
    if (source == Source::XPromo) return TARVOK_XPROMO_ANALYTICS_NAME;
    return m_adsProvider ? m_adsProvider->GetProviderName() : "";
}

bool AdSystemBase::IsXPromoSimulationMode() const {
    return m_xPromoManager && m_xPromoManager->SimulationMode();
}

// Without analytics the event is dropped. The stack count stays 0 except in the shown report of
// full-screen ads, which passes the waterfall index.
void AdSystemBase::SendDedezoAdEvent(AdInteraction interaction, Source source, int waterfallChosen) const {
    TQCore::AnalyticsAccess* analytics = Vodevudu::Analytics();
    if (!analytics) return;
    AdSchema schema = GetNewAdSchema(source);
    // A hook for the impression id. The default adds none, so banner events go out without one.
    SetAdUniqueIDToSchema(source, schema);
    if (source == Source::XPromo) {
        schema.SetSimulated(IsXPromoSimulationMode());
        schema.SetImpressionsCount(m_xPromoManager ? m_xPromoManager->GetImpressionsCount() : 0);
    }
    SetInteraction(schema, interaction);
    schema.SetStackCount(waterfallChosen);
    analytics->AddEvent(schema);
}

void AdSystemBase::SendAdShowRejectedAnalyticEvent(const std::string& adUnitFormat, const std::string& rejectionCause) {
    TQCore::AnalyticsAccess* analytics = Vodevudu::Analytics();
    if (!analytics) return;
    auto event = std::make_shared<GenericEvent>();
    event->SetEventName("ad_show_rejected");
    event->SetStringParam(0, adUnitFormat);
    // An empty cause is replaced, so parameter 1 is never blank.
    event->SetStringParam(1, rejectionCause.empty() ? "empty" : rejectionCause);
    // A negative key means that there is no event to close.
    if (const int key = analytics->AddDebugEventWithKey(std::move(event)); key >= 0)
        analytics->CloseEventWithKey<GenericEvent>(key);
}

}  // namespace TQAds::Ads
