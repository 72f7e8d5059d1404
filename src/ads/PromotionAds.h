#pragma once

#include <string>

#include "engine/scene/lifetime/Callback.h"

namespace TQAds::Ads {

class AdsProviderBase;

/// What the ad systems ask of the manager of our own full-screen promotions, which compete with paid ads and stand in
/// for them. It reports the course of a show through `XPromoEvents`.
class PromotionAds {
public:
    virtual ~PromotionAds() = default;

    virtual bool IsInterstitialAdAvailable() = 0;
    virtual bool IsRewardAdAvailable() = 0;
    /// Whether the promotion outbids the provider's pending ad. False without a provider.
    virtual bool CanDisplayInterstitialAd(const AdsProviderBase* provider) = 0;
    virtual bool CanDisplayRewardAd(const AdsProviderBase* provider) = 0;
    virtual bool IsInterstitialNoFillAllowed() = 0;
    virtual bool IsRewardNoFillAllowed() = 0;

    /// `adShowCalledCallback` runs when the ad is on its way to the screen.
    virtual void ShowInterstitialAd(const std::string& adUniqueId, bool providerNoFill,
                                    const Engine::Action& adShowCalledCallback) = 0;
    virtual void ShowRewardAd(const std::string& adUniqueId, bool providerNoFill,
                              const Engine::Action& adShowCalledCallback) = 0;
    /// Empty when none is on screen.
    virtual std::string GetDisplayingInterstitialAdId() = 0;
    virtual std::string GetDisplayingRewardAdId() = 0;

    /// Shows are only recorded, and end inside the call.
    virtual bool SimulationMode() = 0;
    virtual int GetImpressionsCount() = 0;
};

}  // namespace TQAds::Ads
