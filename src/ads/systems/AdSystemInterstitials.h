#pragma once

#include "ads/systems/AdSystemFullScreen.h"
#include "ads/systems/AdsCheckCanShow.h"
#include "engine/Engine.h"

namespace TQAds::Ads {

class ClearInterstitialPopUp;

/// Carries a request for an interstitial through the pacing rules to the screen and back.
class AdSystemInterstitials final : public AdSystemFullScreen {
public:
    static constexpr auto AD_UNIT_TYPE_INTERSTITIAL = "interstitial";
    static constexpr float INTERSTITIAL_CLEAR_POP_UP_WAIT_TIME = 0.5f;

    struct IDelegate {
        virtual ~IDelegate() = default;
        virtual Engine::Template GetInterstitialClearPrefab() const = 0;
    };

    AdSystemInterstitials();

    void Initialise(AdsProviderBase* provider, std::shared_ptr<PromotionAds> xPromoManager, IDelegate* del);

    /// Whether the provider's ad could show now. Promotions do not count.
    bool CanShowInterstitial(const std::string& location) const;
    /// `onFinish` runs once, unless another request takes its place: at the latest when the ad closes, and sooner when
    /// the clear pop-up closes or any load fails. A second ad in a row is not waited for.
    void TryToShowInterstitial(std::string location, Engine::Action onFinish);
    /// The provider keeps its ads loaded without being asked.
    void LoadInterstitial() {}
    int GetWaterfallIndex() const override;

private:
    std::vector<std::string> GetWaterfallFromAdsPlacementProvider(const Waterfalls& block) const override;
    void DealProviderAd() override { m_adsProvider->DealInterstial(); }
    AdSchema GetNewAdSchema(Source source) const override;
    bool IsProviderAdReady(const std::string& location) const override;

    bool CanProviderServe(const std::string& location) const;
    void CheckProbabilityForConsecutiveAd();
    void Reject(const std::string& cause);
    void CallInterstitialCallback();

    void StartClearPopUpWait();
    void ClearInterstitialClearPopUp();

    void AdStartedEvent(Source source);
    void AdShowFailEvent(Source source);
    void AdFinishedEvent(Source source);

    bool m_showConsecutiveAd = false;
    Engine::Handle<IDelegate> m_delegate;
    Engine::Action m_adCallback;
    AdsCheckCanShow m_adsCheckCanShow;
    Engine::RoutineHandle m_interstitialClearPopUpCoroutine;
    Engine::Handle<ClearInterstitialPopUp> m_clearInterstitialPopUp;
};

}  // namespace TQAds::Ads
