#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/lifetime/Handle.h"

namespace TQAnalytics::Analytics {
class AdSchema;
}
namespace TQGameSettings::GameSettings {
struct AdPlacementProviderWaterfall;
}

namespace TQAds::Ads {

class AdsProviderBase;
class PromotionAds;

/// Handles one format of ads, and tells analytics what becomes of them. It may have no provider and no promotions.
class AdSystemBase : public Engine::Tracked {
public:
    enum class AdInteraction { SHOWN, CLICKED, REWARDED, SKIPPED, CLOSED, FAILED };
    enum class Source { Provider, XPromo };

    static constexpr auto TARVOK_XPROMO_ANALYTICS_NAME = "Tarvok";

    /// Whether a full-screen ad of any system is on screen.
    static bool IsAdShowing();
    static std::string GenerateUniqueAdId(const std::string& adId);

    virtual ~AdSystemBase() = default;

    const std::string& SystemName() const { return m_systemName; }
    /// The names of the providers that the settings allow this system, in order.
    std::vector<std::string> GetProvidersWaterfall() const;
    virtual void CoreInitialisationCompleted() {}

protected:
    using AdSchema = TQAnalytics::Analytics::AdSchema;
    using Waterfalls = TQGameSettings::GameSettings::AdPlacementProviderWaterfall;

    explicit AdSystemBase(std::string systemName) : m_systemName(std::move(systemName)) {}

    void Initialise(AdsProviderBase* provider, std::shared_ptr<PromotionAds> xPromoManager);
    virtual std::vector<std::string> GetWaterfallFromAdsPlacementProvider(const Waterfalls& block) const = 0;
    virtual void DealProviderAd() = 0;
    virtual AdSchema GetNewAdSchema(Source source) const = 0;
    virtual void SetAdUniqueIDToSchema(Source /*source*/, AdSchema& /*schema*/) const {}

    static void OnAdStarted();
    static void OnAdFinished();

    std::string GetMediatorName(Source source) const;
    bool IsXPromoSimulationMode() const;
    /// Whether an ad from this source is only recorded, and never reaches the screen.
    bool IsSimulated(Source source) const { return source == Source::XPromo && IsXPromoSimulationMode(); }
    void SendDedezoAdEvent(AdInteraction interaction, Source source, int waterfallChosen = 0) const;
    static void SendAdShowRejectedAnalyticEvent(const std::string& adUnitFormat, const std::string& rejectionCause);

    Engine::Handle<AdsProviderBase> m_adsProvider;
    std::shared_ptr<PromotionAds> m_xPromoManager;

private:
    std::string m_systemName;
};

}  // namespace TQAds::Ads
