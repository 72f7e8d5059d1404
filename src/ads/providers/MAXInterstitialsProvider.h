#pragma once

#include "ads/providers/MAXFullScreenProvider.h"

namespace TQAds::Ads {

/// Loads two interstitial units side by side, and shows the one that pays more.
class MAXInterstitialsProvider final : public MAXFullScreenProvider {
public:
    explicit MAXInterstitialsProvider(const AdsProviderMAX& adsProvider);

    /// Chooses the unit to show next, and tells whether that one is ready.
    bool IsAdReady();
    void ShowAd(const std::string& placement);

    /// The position and the record of the unit last chosen. After a show the record is a blank until the next choice.
    int WaterfallIndex() const { return m_waterfallIndex; }
    const ImpressionRecord& CurrentImpressionData() const { return m_currentImpressionData; }

private:
    void LoadAd() override;
    void OnAdLoaded() override;
    void OnAdLoadFailed(const Mediation::ErrorInfo& error) override;
    void AdAttemptCompleted(MaxWaterfallData& unit) override;

    /// The first unit, ready or not, unless a ready one has a known revenue.
    int IndexOfBestRevenueAd() const;
    MaxWaterfallData& ChosenUnit() { return m_waterfallData[static_cast<size_t>(m_waterfallIndex)]; }
    void ChooseUnit();

    int m_waterfallIndex = 0;
    ImpressionRecord m_currentImpressionData = std::make_shared<MAXImpressionDataWrapper>();
};

}  // namespace TQAds::Ads
