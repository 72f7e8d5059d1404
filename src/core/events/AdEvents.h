#pragma once

#include <string>

#include "engine/scene/lifetime/AppState.h"
#include "engine/scene/lifetime/Event.h"

namespace TQAds::Ads {

/// The start and end of full-screen ads.
struct AdEvents : Engine::AppState<AdEvents> {
    /// Also for a skipped one.
    Engine::Event<const std::string&> RewardAdShown;
    Engine::Event<const std::string&> InterstitialAdShown;
    Engine::Event<const std::string&> CrossPromotionAdShown;
    /// Follows each of the three above. An ad that has started ends with this or with AdFailedShow.
    Engine::Event<const std::string&> AdShown;
    Engine::Event<> AdStartedShow;
    Engine::Event<> AdFailedShow;

    static void SendRewardAdShownEvent(const std::string& location) { Get().RewardAdShown.Raise(location); }
    static void SendInterstitialAdShownEvent(const std::string& location) { Get().InterstitialAdShown.Raise(location); }
    static void SendCrossPromotionAdShownEvent(const std::string& location) {
        Get().CrossPromotionAdShown.Raise(location);
    }
    static void SendAdShownEvent(const std::string& location) { Get().AdShown.Raise(location); }
    static void SendAdStartedShowEvent() { Get().AdStartedShow.Raise(); }
    static void SendAdFailedShowEvent() { Get().AdFailedShow.Raise(); }
};

}  // namespace TQAds::Ads
