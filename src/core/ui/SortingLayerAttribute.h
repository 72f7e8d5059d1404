#pragma once

#include <array>
#include <string_view>

/// Declares the overlay layer that an element belongs to. It documents only: canvases sort by their own numbers.
struct SortingLayerAttribute {
    /// From back to front.
    static constexpr auto s_layers = std::to_array<std::string_view>(
        {"RateUsPopUp", "PopUpForceConnection", "ForceUpgradePopup", "BannerAdBlocker", "CrossPromotionBanner",
         "SpecialOffer", "RewardAdBlocker", "PopUpClearInterstitial", "PopUpInfo", "PopUpGDPR", "FakeSplashScreen",
         "CrossPromoInterstitial", "LoadingScreen", "IDFAPopUp"});

    constexpr explicit SortingLayerAttribute(std::string_view layerName) : m_layerName(layerName) {}

    std::string_view m_layerName;
};
