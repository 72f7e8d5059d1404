#pragma once

#include <string>

#include "engine/scene/lifetime/AppState.h"
#include "engine/scene/lifetime/Event.h"

namespace TQAds::Mediation {

enum class FullScreenFormat { Interstitial, Rewarded };

/// What the mediation SDK tells of one ad.
struct AdInfo {
    std::string adUnitIdentifier;
    /// "INTER", "REWARDED", "BANNER" or "LEADER".
    std::string adFormat;
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    std::string creativeIdentifier;
    /// In US dollars; 0 when it is not known.
    double revenue = 0;
    std::string revenuePrecision;
};

struct ErrorInfo {
    int code = 0;
    std::string message;
};

struct Reward {
    std::string label;
    int amount = 0;
};

/// The mediation SDK's callbacks. They come on the main thread, and those about an ad begin with its unit's id.
struct MediationEvents : Engine::AppState<MediationEvents> {
    template <class... Args>
    using UnitEvent = Engine::Event<const std::string&, const Args&...>;

    struct Callbacks {
        UnitEvent<AdInfo> Loaded;
        UnitEvent<ErrorInfo> LoadFailed;
        UnitEvent<AdInfo> Clicked;
        UnitEvent<AdInfo> RevenuePaid;
    };
    struct FullScreenCallbacks : Callbacks {
        UnitEvent<AdInfo> Displayed;
        UnitEvent<ErrorInfo, AdInfo> DisplayFailed;
        UnitEvent<AdInfo> Hidden;
    };
    struct RewardedCallbacks : FullScreenCallbacks {
        /// May come before or after `Hidden`.
        UnitEvent<Reward, AdInfo> ReceivedReward;
    };
    struct BannerCallbacks : Callbacks {
        UnitEvent<AdInfo> Expanded;
        UnitEvent<AdInfo> Collapsed;
    };

    Engine::Event<> SdkInitialised;
    FullScreenCallbacks Interstitial;
    RewardedCallbacks Rewarded;
    BannerCallbacks Banner;

    FullScreenCallbacks& Of(FullScreenFormat format) {
        return format == FullScreenFormat::Rewarded ? Rewarded : Interstitial;
    }
};

}  // namespace TQAds::Mediation
