#pragma once

#include "settings/GameSettings.h"

namespace TQGameSettings::GameSettings {

/// The gameplay kit's bar that fills towards a reward.
struct GameSettings::ProgressRewardSettings final : TQServer::Requests::ServerObjectBase {
    /// Percentage points for each completed level.
    int32_t progressTowardsRewardDefault = 0;
    /// By level index; a negative entry means the default.
    std::vector<int32_t> progressTowardsRewardOverride;
    int64_t fillLerpTime = 0;
    bool isEnabled = false;
    bool useRewardAd = false;
    std::string adLocation;
    int64_t timeBeforeNoThanksShown = 0;

private:
    void AddMappings() override;
};

}  // namespace TQGameSettings::GameSettings
