/*
 * Supplies CrossPromotionDisplay with templates through the IDelegate interface. The display asks
 * for a template whenever it needs one, but for the location names just once, in Initialise.
 */
#pragma once

#include "crosspromotion/widgets/CrossPromotionDisplay.h"

namespace TQCrossPromotion::Interface {

/// The component of the first scene that supplies the widgets' templates.
class CrossPromotionInterface : public Engine::Component, public CrossPromotion::CrossPromotionDisplay::IDelegate {
public:
    static void Describe(Engine::Fields<CrossPromotionInterface>& fields);

    Engine::Template GetPrefabCrossPromotionAmbient() const override { return m_prefabCrossPromotionAmbient; }
    Engine::Template GetPrefabCrossPromotionInterstitial() const override { return m_prefabCrossPromotionInterstitial; }
    Engine::Template GetPrefabCrossPromotionBanner() const override { return m_prefabCrossPromotionBanner; }
    // Empty, as are the two below, so Initialise falls back to the usual location names.
    std::string GetCrossPromotionInterstitialLocation() const override { return {}; }
    std::string GetCrossPromotionBootInterstitialLocation() const override { return {}; }
    std::string GetCrossPromotionBannerLocation() const override { return {}; }

private:
    // A template left unset here makes the display refuse to show that widget.
    Engine::Template m_prefabCrossPromotionAmbient;
    Engine::Template m_prefabCrossPromotionInterstitial;
    Engine::Template m_prefabCrossPromotionBanner;
};

}  // namespace TQCrossPromotion::Interface
