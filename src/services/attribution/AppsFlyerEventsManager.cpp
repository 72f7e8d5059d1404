/*
 * Subscribes to ad callbacks and level completion, and turns them into named events with text
 * parameters for the attribution SDK. All of them pass through `SendAppsFlyerEvent`, which drops
 * those that the settings do not enable. The senders are static and hold no state; the instance
 * serves as the owner of the subscriptions.
 */
#include "services/attribution/AppsFlyerEventsManager.h"

#include <fmt/format.h>

#include "core/events/GameCoreEvents.h"
#include "core/events/MediationEvents.h"
#include "core/facade/Vodevudu.h"
#include "core/facade/access/GameCoreAccess.h"
#include "settings/Settings.h"
#include "settings/blocks/tracking/AppsFlyerAttributionSettings.h"

using TQAttribution::Attribution::AttributionSdk;

namespace {

AttributionSdk::Parameters AdParameters(const std::string& adType) {
    return {{"af_adrev_ad_type", adType}, {"af_currency", "USD"}};
}

}  // namespace

AppsFlyerEventsManager::AppsFlyerEventsManager() {
    using namespace TQAds::Mediation;
    // The inner lambdas outlive this constructor, so they copy the `adType` pointer, which stays
    // valid because it points to a string literal.
    const auto report = [this](MediationEvents::Callbacks& ads, const char* adType) {
        ads.Clicked.Add(this, [adType](auto&&...) { SendAdClickedEvent(adType); });
        // A view is reported when revenue is paid for the ad, not when the ad appears.
        ads.RevenuePaid.Add(this, [adType](auto&&...) { SendAdViewedEvent(adType); });
    };
    report(MediationEvents::Get().Interstitial, "interstitial");
    report(MediationEvents::Get().Rewarded, "reward");
    TQGameCore::Events::GameCoreEvents::Get().LevelCompleted.Add(this, &HandleLevelAchievedEvent);
}

void AppsFlyerEventsManager::SendAdClickedEvent(const std::string& adType) {
    SendAppsFlyerEvent("af_ad_click", AdParameters(adType));
}

void AppsFlyerEventsManager::SendAdViewedEvent(const std::string& adType) {
    SendAppsFlyerEvent("af_ad_view", AdParameters(adType));
}

void AppsFlyerEventsManager::SendLevelAchievedEvent(int level, std::optional<float> score) {
    AttributionSdk::Parameters parameters{{"af_level", std::to_string(level)}};
    // A score of 2.5 is sent as "2.50000000"; without a score the parameter is left out.
    if (score) parameters["af_score"] = fmt::format("{:.8f}", *score);
    SendAppsFlyerEvent("af_level_achieved", parameters);
}

// After level 7 is completed the counter reads 8, and 7 is sent.
void AppsFlyerEventsManager::HandleLevelAchievedEvent() {
    // The counter has already moved on to the next level.
    SendLevelAchievedEvent(TQCore::Vodevudu::GameCore()->ProgressManager().GetCurrentLevel() - 1, std::nullopt);
}

void AppsFlyerEventsManager::SendAppsFlyerEvent(const std::string& name, const AttributionSdk::Parameters& parameters) {
    if (ShouldSendEvent(name)) AttributionSdk::Get().SendEvent(name, parameters);
}

// An event needs an entry of its own in the settings: a name that is not listed is not sent. If a
// name is listed twice, the first entry decides.
bool AppsFlyerEventsManager::ShouldSendEvent(const std::string& name) {
    const auto settings = Settings::OrDefault(Settings::Document()->appsFlyerAttributionSettings);
    const auto rule =
        std::ranges::find(settings->customEventSettings, name, &Settings::Blocks::CustomEventSettings::eventName);
    return rule != settings->customEventSettings.end() && rule->enabled;
}
