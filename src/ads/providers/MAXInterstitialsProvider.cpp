/*
 * Loads interstitials for the configured units and passes the SDK's callbacks on as app-wide
 * events. IsAdReady and each finished load choose the unit, and ShowAd uses that choice as it
 * stands without checking it again, so IsAdReady belongs right before a show. Once an ad is closed
 * or fails to show, its unit gets a fresh record and loading starts again.
 */
#include "ads/providers/MAXInterstitialsProvider.h"

#include "ads/providers/AdsProviderEvents.h"
#include "platform/config/Configuration.h"
#include "settings/Settings.h"
#include "settings/blocks/ads/AdSettings.h"

namespace TQAds::Ads {

using namespace Mediation;

namespace {

std::vector<std::string> ConfiguredUnits() {
    const auto& configuration = Engine::State<Platform::Configuration>();
    // An empty id still takes its place, so m_waterfallData has two elements and the chosen index
    // is valid from the start.
    return {configuration.firstInterstitialUnitId, configuration.secondInterstitialUnitId};
}

}  // namespace

MAXInterstitialsProvider::MAXInterstitialsProvider(const AdsProviderMAX& adsProvider)
    : MAXFullScreenProvider(adsProvider, FullScreenFormat::Interstitial, ConfiguredUnits()) {
    auto& sdk = MediationEvents::Get().Interstitial;
    Listen(sdk.Displayed, [](auto&&...) {
        AdsProviderEvents::Get().OnInterstitialAdStartedEvent.Raise();
        AdsProviderEvents::Get().OnInterstitialAdShowSucceededEvent.Raise();
    });
    Listen(sdk.Clicked, [](auto&&...) { AdsProviderEvents::Get().OnInterstitialAdClickedEvent.Raise(); });
    Listen(sdk.Hidden, [this](MaxWaterfallData& unit, const AdInfo&) {
        // Raised before AdAttemptCompleted, which replaces the records and starts the next load.
        AdsProviderEvents::Get().OnInterstitialAdFinishedEvent.Raise(unit.adUnitId);
        AdAttemptCompleted(unit);
    });
    Listen(sdk.DisplayFailed, [this](MaxWaterfallData& unit, const ErrorInfo& error, const AdInfo&) {
        AdsProviderEvents::Get().OnInterstitialAdShowFailedEvent.Raise(error.message);
        AdAttemptCompleted(unit);
    });
    // The listeners are in place by now, and the virtual call would not reach this class from the
    // base constructor.
    LoadAd();
}

bool MAXInterstitialsProvider::IsAdReady() {
    ChooseUnit();
    return IsReady(ChosenUnit());
}

void MAXInterstitialsProvider::ShowAd(const std::string& placement) {
    Show(ChosenUnit(), placement);
}

void MAXInterstitialsProvider::LoadAd() {
    const auto settings = Settings::Ads();
    for (const MaxWaterfallData& unit : m_waterfallData) {
        // An empty id ends the loop, so an empty first id keeps the second unit from loading too.
        if (unit.adUnitId.empty()) return;
        // A retry or a finished show of one unit must not replace the ad that the other holds
        // ready.
        if (IsReady(unit)) continue;
        Load(unit);
        if (settings->useMainWaterfallOnly && !settings->enableDoubleIntSystem) return;
    }
}

void MAXInterstitialsProvider::OnAdLoaded() {
    // The choice comes before the event, so its listeners read the new index and record.
    ChooseUnit();
    AdsProviderEvents::Get().OnInterstitialAdReadyEvent.Raise();
}

void MAXInterstitialsProvider::OnAdLoadFailed(const ErrorInfo& error) {
    AdsProviderEvents::Get().OnInterstitialAdLoadFailedEvent.Raise(error.message);
}

void MAXInterstitialsProvider::AdAttemptCompleted(MaxWaterfallData& unit) {
    m_currentImpressionData = std::make_shared<MAXImpressionDataWrapper>();
    MAXFullScreenProvider::AdAttemptCompleted(unit);
}

int MAXInterstitialsProvider::IndexOfBestRevenueAd() const {
    const auto bid = [](const MaxWaterfallData& unit) {
        // An unknown revenue of -1 is raised to 0, level with a unit that is not ready. The first
        // of equal bids wins: bids of 0 and 0.01 give index 1, bids of 0 and 0 give index 0.
        return !unit.adUnitId.empty() && IsReady(unit) ? std::max(unit.pendingImpressionData->GetRevenue(), 0.0) : 0.0;
    };
    return static_cast<int>(std::ranges::max_element(m_waterfallData, {}, bid) - m_waterfallData.begin());
}

void MAXInterstitialsProvider::ChooseUnit() {
    m_waterfallIndex = IndexOfBestRevenueAd();
    m_currentImpressionData = ChosenUnit().pendingImpressionData;
}

}  // namespace TQAds::Ads
