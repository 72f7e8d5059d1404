#pragma once

#include <string>
#include <vector>

#include "ads/providers/AdsProviderBase.h"
#include "ads/providers/MAXImpressionDataWrapper.h"
#include "ads/sdk/MediationSdk.h"

namespace TQAds::Ads {

class AdsProviderMAX;

/// One ad unit of a loader.
struct MaxWaterfallData {
    std::string adUnitId;
    ImpressionRecord pendingImpressionData = std::make_shared<MAXImpressionDataWrapper>();
    /// That of the ad last shown, whose revenue may be paid after the next one has begun to load.
    ImpressionRecord shownImpressionData = pendingImpressionData;
};

/// Keeps the units of one full-screen format loaded, trying again after ever longer waits, and reports their
/// impressions.
class MAXFullScreenProvider : public Engine::Tracked {
public:
    virtual ~MAXFullScreenProvider() = default;

    void DoOnApplicationPause(bool isPaused);

protected:
    MAXFullScreenProvider(const AdsProviderMAX& adsProvider, Mediation::FullScreenFormat format,
                          const std::vector<std::string>& adUnitIds);

    virtual void LoadAd() = 0;
    /// The unit's record has taken the ad and has been reported.
    virtual void OnAdLoaded() = 0;
    virtual void OnAdLoadFailed(const Mediation::ErrorInfo& /*error*/) {}

    /// Has `handler` called with the unit for each of the SDK's callbacks that is about one of ours.
    template <class Event, class Handler>
    void Listen(Event& callback, Handler handler) {
        callback.Add(this, [this, handler](const std::string& adUnitId, const auto&... details) {
            if (MaxWaterfallData* unit = FindUnit(adUnitId)) handler(*unit, details...);
        });
    }

    static bool IsReady(const MaxWaterfallData& unit);
    void Load(const MaxWaterfallData& unit) const;
    void Show(MaxWaterfallData& unit, const std::string& placement) const;
    /// Gives the unit a fresh record and loads again.
    virtual void AdAttemptCompleted(MaxWaterfallData& unit);

    const AdsProviderMAX& m_adsProvider;
    std::vector<MaxWaterfallData> m_waterfallData;

private:
    MaxWaterfallData* FindUnit(const std::string& adUnitId);
    void HandleLoaded(const MaxWaterfallData& unit, const Mediation::AdInfo& info);
    void HandleLoadFailed(const Mediation::ErrorInfo& error);
    void HandleRevenuePaid(const MaxWaterfallData& unit, const Mediation::AdInfo& info) const;

    Mediation::FullScreenFormat m_format;
    int m_retryAttempt = 0;
};

}  // namespace TQAds::Ads
