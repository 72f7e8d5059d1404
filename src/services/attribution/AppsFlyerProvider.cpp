/*
 * Decides whether this install is attributed, starts the SDK, and stops it if the player declines.
 * `Initialise` identifies the user, subscribes, initialises the SDK and then looks at consent,
 * which leads either to `StartAppsFlyer` or to `CheckUserDeclined`. The events manager exists only
 * after the SDK has answered that it started; until then level events are dropped.
 */
#include "services/attribution/AppsFlyerProvider.h"

#include "backend/client/ServerEvents.h"
#include "core/analytics/events/AttributionSchemas.h"
#include "core/events/GDPREvents.h"
#include "core/facade/Vodevudu.h"
#include "core/facade/access/AnalyticsAccess.h"
#include "core/facade/access/CoreAccess.h"
#include "core/facade/access/GDPRAccess.h"
#include "core/facade/access/ServerAccess.h"
#include "core/json/JsonSerializer.h"
#include "core/savedata/Buckets.h"
#include "core/stats/UseStatsManager.h"
#include "core/utils/VendorID.h"
#include "platform/config/Configuration.h"
#include "services/attribution/AppsFlyerConversionDataListener.h"
#include "settings/Settings.h"
#include "settings/blocks/tracking/AppsFlyerAttributionSettings.h"

namespace TQAttribution::Attribution {

using TQCore::Vodevudu;

void AppsFlyerProvider::Initialise() {
    if (!ShouldInitialise()) return;
    SetCustomerUserID();
    // Subscribed before the SDK is initialised, so that no early answer is missed.
    ListenToSdk();
    AttributionSdk::Get().Initialise(Engine::State<Platform::Configuration>().attributionDevKey, /*appId=*/"",
                                     &AppsFlyerConversionDataListener::Initialise());
    // The argument is not used: the state is read from the consent access, here and on each later
    // consent event.
    CheckGDPRState(false);

    TQGDPR::GDPR::GDPREvents::Get().GDPRCanTrackEvent.Add(this, &AppsFlyerProvider::CheckGDPRState);
    auto& server = TQServer::Events::ServerEvents::Get();
    // The first ID may hold only the vendor ID, so it is set again when the server delivers a
    // player.
    server.NewPlayer.Add(this, [](auto&&) { SetCustomerUserID(); });
    server.GotPlayer.Add(this, [](auto&&) { SetCustomerUserID(); });
}

void AppsFlyerProvider::SendLevelAchievedEvent(int level, std::optional<float> score) {
    if (m_eventsManager) m_eventsManager->SendLevelAchievedEvent(level, score);
}

bool AppsFlyerProvider::ShouldInitialise() {
    constexpr auto MIGRATED = TQCore::SaveData::BucketAttribution::MIGRATED;
    TQCore::CoreAccess& core = *Vodevudu::Core();
    // An install that ran before there was attribution would count as a new one.
    if (core.GetUseStats()->GetNumberOfBoots() > 1 && !core.GetBool(MIGRATED, false)) return false;
    // Set before the age check. A first boot leaves the mark, so the second boot passes the test
    // above; an install on its second boot without the mark is turned away.
    core.SetBool(MIGRATED, true);

    const auto settings = Settings::Document()->appsFlyerAttributionSettings;
    const int hours = settings ? settings->systemDisableAfterHours : DISABLE_AFTER_HOURS_DEFAULT;
    // The 64-bit coefficient keeps the product from overflowing: 2500 hours are 9,000,000,000 ms,
    // more than a 32-bit int holds. An install of exactly that age is already too old.
    return core.GetUseStats()->GetTimeSinceInstallTime() < hours * HOURS_TO_MILLIS_COEFF;
}

void AppsFlyerProvider::SetCustomerUserID() {
    Platform::JsonTable ids{{"vendorID", TQCore::Utils::VendorID::get()}};
    // The player ID is left out until there is an authenticated player.
    if (Vodevudu::Server()->GetHasAuthPlayer()) ids.Set("playerID", Vodevudu::Server()->GetPlayerID());
    AttributionSdk::Get().SetCustomerUserId(TQCore::Utils::JsonSerializer::JsonEncode(ids, /*isPretty=*/true));
}

void AppsFlyerProvider::ListenToSdk() {
    const auto logAs = [](const char* source) {
        return [source](const std::string& text) { AttributionSdk::Get().Log(source, text); };
    };
    auto& events = AppsFlyerConversionDataListener::Events::Get();
    events.OnAppsFlyerStartedEvent.Add(this, &AppsFlyerProvider::OnAppsFlyerStarted);
    events.OnConversionDataSuccessEvent.Add(this, logAs("onConversionDataSuccess"));
    events.OnConversionDataFailEvent.Add(this, logAs("onConversionDataFail"));
    events.OnAppOpenAttributionSuccessEvent.Add(this, logAs("onAppOpenAttribution"));
    events.OnAppOpenAttributionFailEvent.Add(this, logAs("onAppOpenAttributionFailure"));
}

// Starts when GDPR does not apply, when the question is still unanswered, or when consent was
// given. Only an answer of no gets past the first line, and it may come while the SDK is already
// running.
void AppsFlyerProvider::CheckGDPRState(bool) {
    const TQCore::GDPRAccess& consent = *Vodevudu::GDPR();
    if (!consent.DoesGDPRApply() || !consent.HasAnsweredGDPR() || consent.HasGivenConsent()) return StartAppsFlyer();
    m_userDeclined = true;
    CheckUserDeclined();
}

void AppsFlyerProvider::StartAppsFlyer() {
    // Consent events can lead here again; the flag keeps both the start call and its analytics
    // event to one per run.
    if (std::exchange(m_appsFlyerStarted, true)) return;
    AttributionSdk::Get().Start();
    Vodevudu::Analytics()->AddEvent(TQAnalytics::Analytics::AppsFlyerStartCalledSchema());
}

// The refusal and the start answer can come in either order, so both paths call this, and the stop
// goes out once both flags are set.
void AppsFlyerProvider::CheckUserDeclined() const {
    if (m_userDeclined && m_appsFlyerStartCallbackCalled) AttributionSdk::Get().Stop(true);
}

void AppsFlyerProvider::OnAppsFlyerStarted() {
    m_appsFlyerStartCallbackCalled = true;
    CheckUserDeclined();
    // The SDK may answer more than once. `emplace` destroys the former manager first, so its
    // subscriptions do not pile up and report an event twice.
    m_eventsManager.emplace();
}

}  // namespace TQAttribution::Attribution
