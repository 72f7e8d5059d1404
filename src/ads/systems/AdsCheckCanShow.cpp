/*
 * Decides whether an interstitial may show now, by a chain of checks that stops at the first
 * refusal and returns its cause. The constructor subscribes to the ad events, whose handlers stamp
 * the time of the last ads, and the checks compare those stamps with cool-downs from the settings.
 * A location's own rule is looked at only when no general rule refuses.
 */
#include "ads/systems/AdsCheckCanShow.h"

#include "core/events/AdEvents.h"
#include "core/facade/Vodevudu.h"
#include "core/facade/access/CoreAccess.h"
#include "core/facade/access/GDPRAccess.h"
#include "core/stats/UseStatsManager.h"
#include "engine/scene/loop/Time.h"
#include "settings/Settings.h"
#include "settings/blocks/ads/AdSettings.h"
#include "settings/blocks/tracking/GDPR.h"

namespace TQAds::Ads {

using Engine::Time;
using Settings::Blocks::InterstitialLocation;
using TQCore::Vodevudu;

namespace {

// Both delays are in milliseconds, and a first boot has to pass both. With delays of 30000 and
// 60000, a first boot is refused after 45 seconds of running, while a later boot is let through.
bool HasStartDelayPassed(const Settings::Blocks::AdSettings& settings) {
    const auto running = static_cast<int64_t>(static_cast<float>(Time::RealTime()) * 1000);
    const bool firstBoot = Vodevudu::Core()->GetUseStats()->GetNumberOfBoots() < 2;
    return settings.interstitialStartDelay < running &&
           (!firstBoot || settings.firstTimeInterstitialStartDelay < running);
}

// A stamp of 0 stands for no ad so far and passes, as the epoch time is far larger than a usual
// cool-down. An ad exactly `coolDown` milliseconds old is still refused.
bool HasCooledDown(int64_t since, int64_t coolDown) {
    return Time::EpochMilliseconds() - since > coolDown;
}

}  // namespace

int64_t AdsCheckCanShow::GetInterstitialGlobalCoolDown() {
    const int64_t coolDown = Settings::Ads()->interstitialGlobalCoolDown;
    const TQCore::GDPRAccess* consent = Vodevudu::GDPR();
    // A player who has not answered yet gets the plain cool-down. After a refusal, a cool-down of
    // 30000 with a multiplier of 1.5 becomes 45000.
    if (!consent || !consent->HasAnsweredGDPR() || consent->HasGivenConsent()) return coolDown;
    return static_cast<int64_t>(static_cast<double>(coolDown) *
                                Settings::Gdpr()->interstitialGlobalCoolDownNoConsentMultiplier);
}

AdsCheckCanShow::AdsCheckCanShow() {
    AdEvents& events = AdEvents::Get();
    events.RewardAdShown.Add(this, &AdsCheckCanShow::UpdateLastRewardAdTime);
    events.InterstitialAdShown.Add(this, &AdsCheckCanShow::UpdateLastInterstialAdTime);
    // A cross-promotion counts as an interstitial, so it starts the same global and location
    // cool-downs.
    events.CrossPromotionAdShown.Add(this, &AdsCheckCanShow::UpdateLastInterstialAdTime);
}

AdsCheckCanShow::Verdict AdsCheckCanShow::CanShowInterstitialAtLocation(const std::string& location,
                                                                        bool isConsecutiveAd) const {
    if (Verdict verdict = CanShowAnyInterstitial(isConsecutiveAd); !verdict) return verdict;

    const auto settings = Settings::Ads();
    const auto rule =
        std::ranges::find(settings->interstitialLocationSettings, location, &InterstitialLocation::location);
    if (rule == settings->interstitialLocationSettings.end()) return {"LOCATION_NOT_FOUND"};
    if (!rule->canShow) return {"LOCATION_DISABLED"};
    const auto last = m_timeSinceLastInterstitialAtLocation.find(location);
    if (last != m_timeSinceLastInterstitialAtLocation.end() && !HasCooledDown(last->second, rule->cooldown))
        return {"LOCATION_COOLDOWN"};
    return {};
}

AdsCheckCanShow::Verdict AdsCheckCanShow::CanShowAnyInterstitial(bool isConsecutiveAd) const {
    const auto settings = Settings::Document()->GetAdSettings();
    if (!settings) return {"GAME_SETTINGS_MISSING"};
    if (!HasStartDelayPassed(*settings)) return {"START_DELAY"};
    if (!HasCooledDown(m_timeSinceLastRewardAd, settings->rewardAdInterstitialCooldown)) return {"REWARD_AD_COOLDOWN"};
    // The second ad of a pair skips this check alone; the start delay and the wait after a
    // rewarded video still hold for it.
    if (!isConsecutiveAd && !HasCooledDown(m_timeSinceLastInterstitial, GetInterstitialGlobalCoolDown()))
        return {"GLOBAL_COOLDOWN"};
    return {};
}

void AdsCheckCanShow::UpdateLastInterstialAdTime(const std::string& location) {
    // An event without a location leaves the global stamp as it was, too.
    if (location.empty()) return;
    m_timeSinceLastInterstitial = m_timeSinceLastInterstitialAtLocation[location] = Time::EpochMilliseconds();
}

void AdsCheckCanShow::UpdateLastRewardAdTime(const std::string&) {
    m_timeSinceLastRewardAd = Time::EpochMilliseconds();
}

}  // namespace TQAds::Ads
