#pragma once

#include "backend/objects/ServerObjectBase.h"

namespace TQGameSettings::GameSettings {

/// The rules of one place where an interstitial may show.
struct InterstitialLocation final : TQServer::Requests::ServerObjectBase {
    std::string location;
    bool canShow = false;
    int64_t cooldown = 0;
    /// The chance of a second interstitial, drawn against a number from 0 to 0.9.
    float probability = 0;

private:
    void AddMappings() override;
};

/// The pop-up that blocks the game while a rewarded ad is retried.
struct RewardAdBlockerSettings final : TQServer::Requests::ServerObjectBase {
    bool enabled = false;
    int64_t duration = 0;
    /// The wait for the last attempt; its reader makes it at least 1000.
    int64_t overtimeToKill = 0;
    int64_t retryInterval = 0;

private:
    void AddMappings() override;
};

/// The pacing of ads.
struct AdSettings final : TQServer::Requests::ServerObjectBase {
    int64_t bannerCountUpTime = 0;
    /// Allows a second interstitial straight after one.
    bool enableDoubleIntSystem = false;
    /// Since app start, on the first boot only.
    int64_t firstTimeInterstitialStartDelay = 0;
    int64_t interstitialGlobalCoolDown = 0;
    /// The first rule for a location applies. One without a rule shows nothing.
    std::vector<InterstitialLocation> interstitialLocationSettings;
    /// Since app start, on every boot.
    int64_t interstitialStartDelay = 0;
    bool rectangularBannersEnabled = false;
    bool regularBannersEnabled = true;
    std::shared_ptr<RewardAdBlockerSettings> rewardAdBlockerSettings;
    /// No interstitial for this long after a rewarded ad.
    int64_t rewardAdInterstitialCooldown = 0;
    /// Loading stops at the first provider that needed a load.
    bool useMainWaterfallOnly = false;

private:
    void AddMappings() override;
};

}  // namespace TQGameSettings::GameSettings
