#pragma once

#include "settings/GameSettings.h"

/// How the settings are read. Include this and the headers of the blocks you use:
///
///     Settings::Gameplay()->snapAngle                          // the block, or its defaults when it is absent
///     Settings::OrDefault(Settings::Gameplay()->tipTriggers)   // the same for any other block
///     Settings::Document()->firehoseSettings                   // null when absent, where that means something
///
/// Any read may fetch the settings and swap the document. To walk a list, hold its block in a variable first.
namespace Settings {

namespace Blocks = TQGameSettings::GameSettings;
using Blocks::GameSettings;

/// Never null: an empty document until the settings service has started.
std::shared_ptr<GameSettings> Document();

template <class Block>
std::shared_ptr<Block> OrDefault(std::shared_ptr<Block> block) {
    return block ? block : std::make_shared<Block>();
}

std::shared_ptr<const GameSettings::GameplaySettings> Gameplay();
std::shared_ptr<const GameSettings::GemSettings> Gems();
std::shared_ptr<const GameSettings::MervaneCosmeticSettings> Cosmetics();
/// Not const: the cosmetic catalogue sorts its list.
std::shared_ptr<GameSettings::CosmeticSettings> KitCosmetics();
std::shared_ptr<const GameSettings::PrizeBoxSettings> PrizeBox();
std::shared_ptr<const GameSettings::ProgressRewardSettings> ProgressReward();
std::shared_ptr<const Blocks::AdSettings> Ads();
std::shared_ptr<const Blocks::CrossPromotionSettings> CrossPromotion();
std::shared_ptr<const Blocks::XPromoSettings> XPromo();
std::shared_ptr<const Blocks::GDPR> Gdpr();
std::shared_ptr<const Blocks::Links> Links();
std::shared_ptr<const Blocks::RatingsSettings> Ratings();

}  // namespace Settings
