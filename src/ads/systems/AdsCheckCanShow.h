#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/scene/lifetime/Handle.h"

namespace TQAds::Ads {

/// The pacing of interstitials. It learns of past ads from `AdEvents`, and forgets them when the app ends.
class AdsCheckCanShow final : public Engine::Tracked {
public:
    struct Verdict {
        /// The first rule that stands in the way, as analytics names it; empty when none does.
        std::string rejectionCause;

        explicit operator bool() const { return rejectionCause.empty(); }
    };

    /// In milliseconds. It is stretched for a player who refused consent.
    static int64_t GetInterstitialGlobalCoolDown();

    AdsCheckCanShow();

    /// The second ad of a pair, `isConsecutiveAd`, is spared the global cool-down.
    Verdict CanShowInterstitialAtLocation(const std::string& location, bool isConsecutiveAd) const;
    Verdict CanShowAnyInterstitial(bool isConsecutiveAd) const;

private:
    void UpdateLastInterstialAdTime(const std::string& location);
    void UpdateLastRewardAdTime(const std::string& location);

    // Moments in epoch milliseconds, not spans.
    int64_t m_timeSinceLastRewardAd = 0;
    int64_t m_timeSinceLastInterstitial = 0;
    std::map<std::string, int64_t> m_timeSinceLastInterstitialAtLocation;
};

}  // namespace TQAds::Ads
