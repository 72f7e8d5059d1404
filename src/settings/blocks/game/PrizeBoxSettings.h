#pragma once

#include "settings/GameSettings.h"

namespace TQGameSettings::GameSettings {

/// The gameplay kit's prize box.
struct GameSettings::PrizeBoxSettings final : TQServer::Requests::ServerObjectBase {
    /// In levels; 0 gives no keys.
    int32_t giveKeyEveryX = 0;
    /// Base amounts of soft currency.
    std::vector<int32_t> prizeOrder;
    /// For each visit, the opening (from 0) that holds the cosmetic.
    std::vector<int32_t> cosmeticUnlockOrder;
    std::string adLocation;
    int64_t timeBeforeNoThanksAppears = 0;
    /// Visits without a cosmetic.
    int32_t forceCosmeticAfterX = 0;
    int32_t repeatLastXPrizeOrder = 0;
    bool enabled = false;
    int32_t repeatLastCosmeticUnlockOrder = 0;
    float prizeOrderScalar = 1;

private:
    void AddMappings() override;
};

}  // namespace TQGameSettings::GameSettings
