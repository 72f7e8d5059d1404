#pragma once

/// The names of the locations that the backend may use. This game shows nothing at the last two.
namespace TQCrossPromotion::CrossPromotion::CrossPromotionTypes {

constexpr auto AMBIENT = "Ambient";
constexpr auto INTERSTITIAL = "Interstitial";
constexpr auto BANNER = "Banner";
constexpr auto BOOT_INTERS = "Boot";
constexpr auto FEATURED = "Feature";
constexpr auto SETTINGS = "Settings Popup";

}  // namespace TQCrossPromotion::CrossPromotion::CrossPromotionTypes
