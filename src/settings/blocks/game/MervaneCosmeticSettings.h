#pragma once

#include "settings/GameSettings.h"

namespace TQGameSettings::GameSettings {

/// The game's own cosmetic gunshot effects.
struct GameSettings::MervaneCosmeticSettings final : TQServer::Requests::ServerObjectBase {
    struct Cosmetic final : TQServer::Requests::ServerObjectBase {
        std::string clientID;
        int32_t cost = 0;

    private:
        void AddMappings() override;
    };

    /// In the order they are offered.
    std::vector<Cosmetic> cosmetics;
    int32_t gamesBetweenUnlocks = 0;
    int64_t timeBeforeMissOutShown = 0;
    /// Claimed by watching a video instead of paying gems.
    bool useRewardAdForCosmetic = false;

private:
    void AddMappings() override;
};

}  // namespace TQGameSettings::GameSettings
