/*
 * Hands out the settings block by block, so that callers need no null check. Document() asks the
 * settings service for the current document; the other accessors take one block from it and pass
 * it through OrDefault, which builds a fresh default for a null one. Nothing is cached here, so
 * two calls may return different objects. The returned shared_ptr keeps its block alive by itself.
 */
#include "settings/Settings.h"

#include "core/facade/Vodevudu.h"
#include "core/facade/access/GameSettingsAccess.h"
#include "settings/blocks/ads/AdSettings.h"
#include "settings/blocks/ads/CrossPromotionSettings.h"
#include "settings/blocks/ads/XPromoSettings.h"
#include "settings/blocks/core/Links.h"
#include "settings/blocks/core/RatingsSettings.h"
#include "settings/blocks/game/CosmeticSettings.h"
#include "settings/blocks/game/GameplaySettings.h"
#include "settings/blocks/game/GemSettings.h"
#include "settings/blocks/game/MervaneCosmeticSettings.h"
#include "settings/blocks/game/PrizeBoxSettings.h"
#include "settings/blocks/game/ProgressRewardSettings.h"
#include "settings/blocks/tracking/GDPR.h"

namespace Settings {

std::shared_ptr<GameSettings> Document() {
    auto* access = TQCore::Vodevudu::GameSettings();
    return access ? access->GetGameSettings() : std::make_shared<GameSettings>();
}

std::shared_ptr<const GameSettings::GameplaySettings> Gameplay() {
    return OrDefault(Document()->gameplaySettings);
}

std::shared_ptr<const GameSettings::GemSettings> Gems() {
    return OrDefault(Document()->gemSettings);
}

std::shared_ptr<const GameSettings::MervaneCosmeticSettings> Cosmetics() {
    return OrDefault(Document()->cosmeticSettings);
}

// Gameplay() returns a const block, but that makes just the pointer const, not the
// CosmeticSettings behind it. Changes to a default block are lost by the next call.
std::shared_ptr<GameSettings::CosmeticSettings> KitCosmetics() {
    return OrDefault(Gameplay()->cosmeticSettings);
}

// Without a gameplay block, Gameplay() gives a default whose prizeBoxSettings is null, and this
// OrDefault turns that into a block with enabled false.
std::shared_ptr<const GameSettings::PrizeBoxSettings> PrizeBox() {
    return OrDefault(Gameplay()->prizeBoxSettings);
}

std::shared_ptr<const GameSettings::ProgressRewardSettings> ProgressReward() {
    return OrDefault(Gameplay()->progressRewardSettings);
}

std::shared_ptr<const Blocks::AdSettings> Ads() {
    return OrDefault(Document()->adSettings);
}

std::shared_ptr<const Blocks::CrossPromotionSettings> CrossPromotion() {
    return OrDefault(Document()->crossPromotionSettings);
}

std::shared_ptr<const Blocks::XPromoSettings> XPromo() {
    return OrDefault(Document()->xPromoSettings);
}

std::shared_ptr<const Blocks::GDPR> Gdpr() {
    return OrDefault(Document()->gdpr);
}

std::shared_ptr<const Blocks::Links> Links() {
    return OrDefault(Document()->links);
}

std::shared_ptr<const Blocks::RatingsSettings> Ratings() {
    return OrDefault(Document()->ratingsSettings);
}

}  // namespace Settings
