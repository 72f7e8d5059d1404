/*
 * Ties the key names of the advertising blocks to the struct fields that hold their values. Each
 * AddMappings overrides a virtual method of ServerObjectBase, and each line in it pairs a key
 * string with a member pointer. The compiler checks the pointer but not the string, so a misspelt
 * key still builds. A new field needs a line here besides its declaration.
 */
#include "backend/objects/AddMapping.h"
#include "settings/blocks/ads/AdPlacementProviderWaterfall.h"
#include "settings/blocks/ads/AdSettings.h"
#include "settings/blocks/ads/CrossPromotionSettings.h"
#include "settings/blocks/ads/XPromoSettings.h"

namespace TQGameSettings::GameSettings {

// Describes one entry of AdSettings::interstitialLocationSettings, so these keys belong to the
// list element and not to the ad block around it.
void InterstitialLocation::AddMappings() {
    AddMapping("location", &InterstitialLocation::location);
    AddMapping("canShow", &InterstitialLocation::canShow);
    AddMapping("cooldown", &InterstitialLocation::cooldown);
    AddMapping("probability", &InterstitialLocation::probability);
}

void RewardAdBlockerSettings::AddMappings() {
    AddMapping("enabled", &RewardAdBlockerSettings::enabled);
    AddMapping("duration", &RewardAdBlockerSettings::duration);
    // The reader's minimum applies after this value is stored: 400 acts as 1000, while 2500
    // stands.
    AddMapping("overtimeToKill", &RewardAdBlockerSettings::overtimeToKill);
    AddMapping("retryInterval", &RewardAdBlockerSettings::retryInterval);
}

void AdSettings::AddMappings() {
    AddMapping("bannerCountUpTime", &AdSettings::bannerCountUpTime);
    AddMapping("enableDoubleIntSystem", &AdSettings::enableDoubleIntSystem);
    AddMapping("firstTimeInterstitialStartDelay", &AdSettings::firstTimeInterstitialStartDelay);
    AddMapping("interstitialGlobalCoolDown", &AdSettings::interstitialGlobalCoolDown);
    AddMapping("interstitialLocationSettings", &AdSettings::interstitialLocationSettings);
    AddMapping("interstitialStartDelay", &AdSettings::interstitialStartDelay);
    AddMapping("rectangularBannersEnabled", &AdSettings::rectangularBannersEnabled);
    AddMapping("regularBannersEnabled", &AdSettings::regularBannersEnabled);
    // A shared_ptr that starts null, unlike the location list, which starts empty. Read it through
    // Settings::OrDefault or check it first.
    AddMapping("rewardAdBlockerSettings", &AdSettings::rewardAdBlockerSettings);
    AddMapping("rewardAdInterstitialCooldown", &AdSettings::rewardAdInterstitialCooldown);
    AddMapping("useMainWaterfallOnly", &AdSettings::useMainWaterfallOnly);
}

void AdPlacementProviderWaterfall::AddMappings() {
    AddMapping("interstitial", &AdPlacementProviderWaterfall::interstitial);
    AddMapping("playable", &AdPlacementProviderWaterfall::playable);
    AddMapping("reward", &AdPlacementProviderWaterfall::reward);
    AddMapping("banner", &AdPlacementProviderWaterfall::banner);
}

void CrossPromotionSettings::AddMappings() {
    AddMapping("maxAdDownloadTime", &CrossPromotionSettings::maxAdDownloadTime);
    // The key lacks the "ambient" that the field name carries. Renaming the field changes nothing
    // in the data; renaming the key does.
    AddMapping("imageBackupDisplayTime", &CrossPromotionSettings::ambientImageBackupDisplayTime);
    AddMapping("videoCacheExpireTime", &CrossPromotionSettings::videoCacheExpireTime);
}

void XPromoSettings::AddMappings() {
    AddMapping("privacyURL", &XPromoSettings::privacyURL);
    AddMapping("testingAdsResetTime", &XPromoSettings::testingAdsResetTime);
    AddMapping("systemMemorySize", &XPromoSettings::systemMemorySize);
    AddMapping("systemVersion", &XPromoSettings::systemVersion);
    AddMapping("interstitialNoFillAllowed", &XPromoSettings::interstitialNoFillAllowed);
    AddMapping("rewardNoFillAllowed", &XPromoSettings::rewardNoFillAllowed);
    AddMapping("onlyNoFillMode", &XPromoSettings::onlyNoFillMode);
    AddMapping("simulationMode", &XPromoSettings::simulationMode);
    // Starts false, so the block that Settings::XPromo() builds for a missing one has promotions
    // off.
    AddMapping("enableXPromo", &XPromoSettings::enableXPromo);
}

}  // namespace TQGameSettings::GameSettings
