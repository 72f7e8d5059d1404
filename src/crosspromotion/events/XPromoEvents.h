/*
 * Carries news of a promotion ad from the code that shows it to whoever listens, so that neither
 * side has to know the other. The static senders raise the matching event on the one shared
 * instance from `Get()`, where listeners add themselves. Nothing here records what has been raised
 * or enforces an order, so a sensible sequence is up to the callers.
 */
#pragma once

#include <string>

#include "engine/scene/lifetime/AppState.h"
#include "engine/scene/lifetime/Event.h"

namespace TQXPromo::Events {

/// How the show of a promotion ad went, for the interstitial and rewarded systems.
struct XPromoEvents : Engine::AppState<XPromoEvents> {
    Engine::Event<> OnInterstitialAdStartedEvent;
    Engine::Event<> OnInterstitialAdFinishedEvent;
    Engine::Event<> OnInterstitialAdClickedEvent;
    // Listeners get the text by reference and must copy what they want to keep.
    Engine::Event<const std::string&> OnInterstitialAdShowFailedEvent;
    Engine::Event<> OnRewardAdStartedEvent;
    /// A rewarded promotion counts as watched however it ends.
    Engine::Event<> OnRewardAdRewardedEvent;
    // Unlike the interstitial's failure, this one has an error code ahead of the message.
    Engine::Event<int, const std::string&> OnRewardAdShowFailedEvent;
    // Independent of the reward event: raising one neither raises nor holds back the other.
    Engine::Event<> OnRewardAdSkippedEvent;
    Engine::Event<> OnRewardAdClickedEvent;

    static void SendOnInterstitialAdStartedEvent() { Get().OnInterstitialAdStartedEvent.Raise(); }
    static void SendOnInterstitialAdFinishedEvent() { Get().OnInterstitialAdFinishedEvent.Raise(); }
    static void SendOnInterstitialAdClickedEvent() { Get().OnInterstitialAdClickedEvent.Raise(); }
    static void SendOnInterstitialAdShowFailedEvent(const std::string& message) {
        Get().OnInterstitialAdShowFailedEvent.Raise(message);
    }
    static void SendOnRewardAdStartedEvent() { Get().OnRewardAdStartedEvent.Raise(); }
    static void SendOnRewardAdRewardedEvent() { Get().OnRewardAdRewardedEvent.Raise(); }
    static void SendOnRewardAdShowFailedEvent(int errorCode, const std::string& message) {
        Get().OnRewardAdShowFailedEvent.Raise(errorCode, message);
    }
    static void SendOnRewardAdSkippedEvent() { Get().OnRewardAdSkippedEvent.Raise(); }
    static void SendOnRewardAdClickedEvent() { Get().OnRewardAdClickedEvent.Raise(); }
};

}  // namespace TQXPromo::Events
