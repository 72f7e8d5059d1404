/*
 * The meeting point between providers and ad systems: a provider raises an event here, and the
 * systems that subscribed to it hear of it. The events are grouped by format, and none of them
 * says which provider raised it.
 */
#pragma once

#include <string>

#include "engine/scene/lifetime/AppState.h"
#include "engine/scene/lifetime/Event.h"

namespace TQAds::Ads {

/// What the providers, all of them alike, report to the ad systems. A failure comes with its message.
struct AdsProviderEvents : Engine::AppState<AdsProviderEvents> {
    Engine::Event<> OnInterstitialAdReadyEvent;
    Engine::Event<const std::string&> OnInterstitialAdLoadFailedEvent;
    Engine::Event<> OnInterstitialAdShowSucceededEvent;
    // Concerns showing an ad that had loaded, as opposed to the load failure above.
    Engine::Event<const std::string&> OnInterstitialAdShowFailedEvent;
    Engine::Event<> OnInterstitialAdClickedEvent;
    Engine::Event<> OnInterstitialAdStartedEvent;
    /// With the ad unit's id.
    Engine::Event<const std::string&> OnInterstitialAdFinishedEvent;

    Engine::Event<> OnBannerAdLoadedEvent;
    Engine::Event<const std::string&> OnBannerAdLoadFailedEvent;
    Engine::Event<> OnBannerAdClickedEvent;
    Engine::Event<> OnBannerAdScreenPresentedEvent;
    Engine::Event<> OnBannerAdScreenDismissedEvent;
    Engine::Event<> OnBannerAdLeftApplicationEvent;

    Engine::Event<> OnRewardedVideoAdLoadedEvent;
    Engine::Event<> OnRewardedVideoAdStartedEvent;
    Engine::Event<> OnRewardedVideoAdRewardedEvent;
    // Carries an int ahead of the message, unlike the other failures.
    Engine::Event<int, const std::string&> OnRewardedVideoAdShowFailedEvent;
    Engine::Event<> OnRewardedVideoAdClickedEvent;
    Engine::Event<> OnRewardedVideoAdSkippedEvent;
};

}  // namespace TQAds::Ads
