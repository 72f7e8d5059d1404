#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "ads/providers/AdsProviderBase.h"
#include "core/analytics/events/AdSchemas.h"

namespace TQAds::Ads {

class MAXBannersProvider;
class MAXInterstitialsProvider;
class MAXRewardVideosProvider;

/// The provider over the mediation SDK. When the SDK is up it makes a loader for each format that was dealt to it by
/// then; until then nothing is ready.
class AdsProviderMAX final : public AdsProviderBase {
public:
    static constexpr auto PROVIDER_NAME = "MAX";

    static bool CanUseProvider() { return true; }
    /// Our name for one of the SDK's formats; empty for one that we do not know.
    static std::string GetAdFormatStandard(std::string_view adFormat);

    AdsProviderMAX();
    ~AdsProviderMAX() override;

    std::string GetProviderName() const override { return PROVIDER_NAME; }
    void Init(Engine::SceneObject& adsManager) override;
    void DoOnApplicationPause(bool isPaused) override;
    /// The SDK is given the player's own answer, if there is one, whatever `consented` says.
    void SetConsent(bool consented) override;

    bool IsInterstitialReady() override;
    int GetWaterfallIndex() const override;
    void ShowInterstitial(const std::string& location, const Engine::Action& showCalled) override;
    bool IsRewardedVideoAvailable(const std::string& location) override;
    void ShowRewardedVideo(const std::string& location, const Engine::Action& showCalled) override;
    ImpressionRecord PendingIntImpressionData() const override;
    ImpressionRecord PendingRVImpressionData() const override;

    void LoadBanner() override;
    void DestroyBanner() override;
    void SetBannerPosition(BannerPosition position) override;
    void SetBannerBackgroundColor(Engine::Color color) override;

    /// Sends the record as an event of class `Schema`, unless its ad never loaded.
    template <class Schema>
    void SendCustomImpressionData(const MAXImpressionDataWrapper& record) const {
        if (const auto impression = ImpressionOf(record)) Send(Schema(*impression));
    }

private:
    void OnSDKInitialised();
    std::optional<TQAnalytics::Analytics::AdImpression> ImpressionOf(const MAXImpressionDataWrapper& record) const;
    static void Send(const TQAnalytics::Analytics::AdImpressionSchema& event);

    bool m_initialised = false;
    bool m_bannerRequested = false;
    std::unique_ptr<MAXInterstitialsProvider> m_interstitialsProvider;
    std::unique_ptr<MAXRewardVideosProvider> m_rewardVideosProvider;
    std::unique_ptr<MAXBannersProvider> m_bannersProvider;
};

}  // namespace TQAds::Ads
