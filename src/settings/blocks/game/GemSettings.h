#pragma once

#include "settings/GameSettings.h"

namespace TQGameSettings::GameSettings {

/// Gem rewards.
struct GameSettings::GemSettings final : TQServer::Requests::ServerObjectBase {
    /// Also switches the game's cosmetics on.
    bool gemsEnabled = false;
    /// The panels do not wait for the claim button.
    bool autoAwardGems = true;
    int32_t stageCompleteGems = 0;
    int32_t levelCompleteGems = 0;
    /// The multiplier video is offered every this many worlds.
    int32_t levelsBeforeGemMultiplier = 0;
    int64_t timeBeforeGemNoThanks = 0;
    bool gemRewardAdEnabled = true;

private:
    void AddMappings() override;
};

}  // namespace TQGameSettings::GameSettings
