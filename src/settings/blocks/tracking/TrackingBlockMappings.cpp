/*
 * Links the keys of the settings document to the members of the tracking blocks, one `AddMapping`
 * call per member. The strings are the contract with the document and the member pointers say
 * where a value goes, so a member can be renamed freely while its key must stay. Nested objects
 * have their own `AddMappings`, and their keys are resolved inside them. The overrides are private
 * and are reached through the base class. Keeping them here spares the block headers the include
 * of `AddMapping.h`.
 */
#include "backend/objects/AddMapping.h"
#include "settings/blocks/tracking/AnalyticsSamplingSettings.h"
#include "settings/blocks/tracking/AppsFlyerAttributionSettings.h"
#include "settings/blocks/tracking/FirehoseSettings.h"
#include "settings/blocks/tracking/GDPR.h"
#include "settings/blocks/tracking/RuvexSettings.h"
#include "settings/blocks/tracking/TQIDFASettings.h"
#include "settings/blocks/tracking/TenjinAttributionSettings.h"

namespace TQGameSettings::GameSettings {

// The keys are spelled like the members, including the capitals in `useOneTapGDPRPopUp`. A new
// member of the block stays at its initialiser until it gets a line here.
void GDPR::AddMappings() {
    AddMapping("enabled", &GDPR::enabled);
    AddMapping("bootsRequired", &GDPR::bootsRequired);
    AddMapping("sessionsRequired", &GDPR::sessionsRequired);
    AddMapping("allowNoConsent", &GDPR::allowNoConsent);
    AddMapping("euCountries", &GDPR::euCountries);
    AddMapping("useAltText", &GDPR::useAltText);
    AddMapping("nativeRating", &GDPR::nativeRating);
    AddMapping("useOneTapGDPRPopUp", &GDPR::useOneTapGDPRPopUp);
    AddMapping("showGDPRReminderEveryX", &GDPR::showGDPRReminderEveryX);
    AddMapping("isReminderLocationTopOfScreen", &GDPR::isReminderLocationTopOfScreen);
    AddMapping("isReminderLocationMiddleOfScreen", &GDPR::isReminderLocationMiddleOfScreen);
    AddMapping("isGDPRReminderAutoClose", &GDPR::isGDPRReminderAutoClose);
    AddMapping("gdprAutoCloseTimer", &GDPR::gdprAutoCloseTimer);
    AddMapping("interstitialGlobalCoolDownNoConsentMultiplier", &GDPR::interstitialGlobalCoolDownNoConsentMultiplier);
    AddMapping("privacyPolicyLink", &GDPR::privacyPolicyLink);
}

void TQIDFASettings::AddMappings() {
    AddMapping("delayGDPRshow", &TQIDFASettings::delayGDPRshow);
    AddMapping("enabled", &TQIDFASettings::enabled);
    AddMapping("showOnBoot", &TQIDFASettings::showOnBoot);
    AddMapping("softForceAccept", &TQIDFASettings::softForceAccept);
    AddMapping("showSoftMessage", &TQIDFASettings::showSoftMessage);
    AddMapping("useTarvokStyleOnSoft", &TQIDFASettings::useTarvokStyleOnSoft);
    AddMapping("showOnOldOS", &TQIDFASettings::showOnOldOS);
}

void AnalyticsSamplingSettings::AddMappings() {
    AddMapping("ruvexMandatoryEvents", &AnalyticsSamplingSettings::ruvexMandatoryEvents);
    // Each element is a `List`, whose own keys are registered by its own override below.
    AddMapping("samplingLists", &AnalyticsSamplingSettings::samplingLists);
}

void AnalyticsSamplingSettings::List::AddMappings() {
    AddMapping("isWhiteList", &List::isWhiteList);
    AddMapping("providers", &List::providers);
    AddMapping("events", &List::events);
}

// `streamName`, `cognitoIdentityPoolID` and `cognitoRegion` are left out on purpose of the
// header's note, so a document that names them changes nothing.
void FirehoseSettings::AddMappings() {
    AddMapping("enabled", &FirehoseSettings::enabled);
    AddMapping("countToSend", &FirehoseSettings::countToSend);
    AddMapping("apiEndPoint", &FirehoseSettings::apiEndPoint);
    AddMapping("debugMode", &FirehoseSettings::debugMode);
}

void CustomEventSettings::AddMappings() {
    AddMapping("eventName", &CustomEventSettings::eventName);
    AddMapping("enabled", &CustomEventSettings::enabled);
}

void GameSettings::AppsFlyerAttributionSettings::AddMappings() {
    AddMapping("systemDisableAfterHours", &AppsFlyerAttributionSettings::systemDisableAfterHours);
    AddMapping("attributionWindow", &AppsFlyerAttributionSettings::attributionWindow);
    AddMapping("conversionMethod", &AppsFlyerAttributionSettings::conversionMethod);
    AddMapping("conversionTable", &AppsFlyerAttributionSettings::conversionTable);
    AddMapping("conversionTableWithStrings", &AppsFlyerAttributionSettings::conversionTableWithStrings);
    AddMapping("averageRVAdRevenue", &AppsFlyerAttributionSettings::averageRVAdRevenue);
    AddMapping("averageIntAdRevenue", &AppsFlyerAttributionSettings::averageIntAdRevenue);
    AddMapping("sendDataToAppsFlyer", &AppsFlyerAttributionSettings::sendDataToAppsFlyer);
    // The one key in these blocks that differs from its member: it reads `customEventsSettings`,
    // with an s after "Event". Making the two alike by changing the string would cut the list off
    // from documents that use this key.
    AddMapping("customEventsSettings", &AppsFlyerAttributionSettings::customEventSettings);
}

// Shares five keys with the AppsFlyer block but no code or base beyond `ServerObjectBase`, so a
// key changed there must be changed here separately. There is no `conversionTableWithStrings`,
// hence no list of regions.
void GameSettings::TenjinAttributionSettings::AddMappings() {
    AddMapping("attributionWindow", &TenjinAttributionSettings::attributionWindow);
    AddMapping("conversionMethod", &TenjinAttributionSettings::conversionMethod);
    AddMapping("conversionTable", &TenjinAttributionSettings::conversionTable);
    AddMapping("averageRVAdRevenue", &TenjinAttributionSettings::averageRVAdRevenue);
    AddMapping("averageIntAdRevenue", &TenjinAttributionSettings::averageIntAdRevenue);
}

void RuvexSettings::AddMappings() {
    AddMapping("productCodeForLocaleIOS", &RuvexSettings::productCodeForLocaleIOS);
}

}  // namespace TQGameSettings::GameSettings
