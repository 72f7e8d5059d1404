/*
 * One component that answers both ad systems when they ask for a template, so the same object can
 * be passed as either delegate of AdsManager::Initialise.
 */
#pragma once

#include "ads/systems/AdSystemInterstitials.h"
#include "ads/systems/AdSystemRewardVideos.h"

namespace TQAds::Ads {

/// Supplies the ad systems' pop-ups. Either may be left out.
class AdsInterface final : public Engine::Component,
                           public AdSystemRewardVideos::IDelegate,
                           public AdSystemInterstitials::IDelegate {
public:
    static void Describe(Engine::Fields<AdsInterface>& fields);

    Engine::Template GetRewardAdBlocker() const override { return m_prefabRewardAdBlocker; }
    Engine::Template GetInterstitialClearPrefab() const override { return m_prefabInterstitialClear; }

private:
    // Filled through the fields that Describe names; nothing in this class assigns them.
    Engine::Template m_prefabRewardAdBlocker;
    Engine::Template m_prefabInterstitialClear;
};

}  // namespace TQAds::Ads
