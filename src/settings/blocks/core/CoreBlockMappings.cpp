/*
 * Connects the keys of the start-up, link, notification, rating and cache blocks to their fields.
 * The functions do not depend on each other, and a key name may recur in another block: enabled
 * and showAfterXGames occur in both ForceConnectionSettings and RatingsSettings, as separate
 * values.
 */
#include "backend/objects/AddMapping.h"
#include "settings/blocks/core/ForceConnectionSettings.h"
#include "settings/blocks/core/Links.h"
#include "settings/blocks/core/LoadGameSettings.h"
#include "settings/blocks/core/MutationHistorySettings.h"
#include "settings/blocks/core/PushNotificationInfo.h"
#include "settings/blocks/core/PushNotificationSettings.h"
#include "settings/blocks/core/RatingsSettings.h"
#include "settings/blocks/core/WebImageSettings.h"

namespace TQGameSettings::GameSettings {

// The three counts work together. With 2 boots, 3 sessions and 5 games required, a player at 2, 3
// and 4 has not reached the limit yet.
void ForceConnectionSettings::AddMappings() {
    AddMapping("showAfterXBoots", &ForceConnectionSettings::showAfterXBoots);
    AddMapping("showAfterXSessions", &ForceConnectionSettings::showAfterXSessions);
    AddMapping("showAfterXGames", &ForceConnectionSettings::showAfterXGames);
    AddMapping("enabled", &ForceConnectionSettings::enabled);
}

void LoadGameSettings::AddMappings() {
    // Starts at 1000 and not 0, so a default block still allows a wait.
    AddMapping("timeoutOnSubsequentBoots", &LoadGameSettings::timeoutOnSubsequentBoots);
}

void Links::AddMappings() {
    AddMapping("appstoreIOSURL", &Links::appstoreIOSURL);
    AddMapping("appstoreAndroidURL", &Links::appstoreAndroidURL);
    AddMapping("publishingLink", &Links::publishingLink);
    AddMapping("publishingBannerURI", &Links::publishingBannerURI);
}

void MutationHistorySettings::AddMappings() {
    // The initial 10 lies below the journal's minimum and acts as 10000; a value of 20000 is kept.
    AddMapping("defaultTimeOut", &MutationHistorySettings::defaultTimeOut);
    AddMapping("defaultPositiveMutationsCount", &MutationHistorySettings::defaultPositiveMutationsCount);
}

void PushNotificationInfo::AddMappings() {
    AddMapping("timeInMilliSeconds", &PushNotificationInfo::timeInMilliSeconds);
    AddMapping("title", &PushNotificationInfo::title);
    AddMapping("message", &PushNotificationInfo::message);
}

void PushNotificationSettings::AddMappings() {
    AddMapping("registerForNotifications", &PushNotificationSettings::registerForNotifications);
    AddMapping("bootsRequired", &PushNotificationSettings::bootsRequired);
    AddMapping("sessionsRequired", &PushNotificationSettings::sessionsRequired);
    AddMapping("playsRequired", &PushNotificationSettings::playsRequired);
}

void RatingsSettings::AddMappings() {
    AddMapping("enabled", &RatingsSettings::enabled);
    AddMapping("native", &RatingsSettings::native);
    // With the initial threshold of 4, a rating of 4 or 5 leads to the store page and a 3 does
    // not.
    AddMapping("ratingReviewThreshold", &RatingsSettings::ratingReviewThreshold);
    AddMapping("showAfterXGames", &RatingsSettings::showAfterXGames);
}

void WebImageSettings::AddMappings() {
    AddMapping("imageCacheTimeout", &WebImageSettings::imageCacheTimeout);
}

}  // namespace TQGameSettings::GameSettings
