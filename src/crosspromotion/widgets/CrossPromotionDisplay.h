#pragma once

#include <memory>
#include <string>

#include "core/facade/access/CrossPromotionAccess.h"
#include "engine/Engine.h"

namespace TQCrossPromotion::UI {
class CrossPromotionBanner;
}

namespace TQCrossPromotion::CrossPromotion {

class CrossPromotionLocation;
class CrossPromotionManager;

/// Decides when the ambient widget, the pop-up and the banner appear, and makes them. Without the delegate, the
/// template or the location that it needs, an operation does nothing or answers false.
class CrossPromotionDisplay final : public TQCore::CrossPromotionAccess {
public:
    /// Implemented by a class that also derives from Engine::Tracked. An empty location name stands for the usual one.
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual Engine::Template GetPrefabCrossPromotionAmbient() const = 0;
        virtual Engine::Template GetPrefabCrossPromotionInterstitial() const = 0;
        virtual Engine::Template GetPrefabCrossPromotionBanner() const = 0;
        virtual std::string GetCrossPromotionInterstitialLocation() const = 0;
        virtual std::string GetCrossPromotionBootInterstitialLocation() const = 0;
        virtual std::string GetCrossPromotionBannerLocation() const = 0;
    };

    void Initialise(IDelegate* del, std::shared_ptr<CrossPromotionManager> crossPromotionManager);

    bool TryShowCrossPromotionAmbient(Engine::SceneObject& container) override;
    bool TryShowCrossPromotionAmbient(UI::CrossPromotionAmbient& widget) override;
    void TryShowCrossPromotionBootInterstitial() override { TryShowBootPromotionInterstitial({}); }

    /// One attempt in a run. The boot location gives the rule, and the interstitial location the ads.
    bool TryShowBootPromotionInterstitial(Engine::Action onFinish);
    /// Whether the pop-up was opened.
    bool ShowCrossPromotionInterstitial(Engine::Action onFinish);
    /// Passing starts the count of other interstitials anew.
    bool CanShowCrossPromotionInterstitial();
    void OtherInsterstitialShown();
    bool IsCrossPromotionCoolingDown() const;

    /// Every refusal by the location counts towards the next banner.
    bool CanShowCrossPromotionBanner();
    /// Replaces the banner on screen, whose callbacks are then never called.
    void ShowCrossPromotionBanner(Engine::Action playedCallback, Engine::Action failCallback);
    void BannerDestroy();

    CrossPromotionManager& Manager() const { return *m_crossPromotionManager; }

private:
    CrossPromotionLocation* Find(std::string_view name) const;
    bool HasPopUp() const { return m_delegate && m_delegate->GetPrefabCrossPromotionInterstitial(); }

    Engine::Handle<IDelegate> m_delegate;
    std::shared_ptr<CrossPromotionManager> m_crossPromotionManager;
    std::string m_crossPromotionInterstitialLocation;
    std::string m_crossPromotionBootInterstitialLocation;
    std::string m_crossPromotionBannerLocation;
    bool m_bootCrossPromoInterstititalRequested = false;
    Engine::Handle<UI::CrossPromotionBanner> m_crossPromotionBanner;
};

}  // namespace TQCrossPromotion::CrossPromotion
