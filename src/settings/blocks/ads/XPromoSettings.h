#pragma once

#include "backend/objects/ServerObjectBase.h"

namespace TQGameSettings::GameSettings {

/// Full-screen promotion ads for other games.
struct XPromoSettings final : TQServer::Requests::ServerObjectBase {
    std::string privacyURL;
    int32_t testingAdsResetTime = 0;
    /// The least memory that a device needs.
    int32_t systemMemorySize = 0;
    std::string systemVersion;
    /// A promotion may stand in for a paid ad that did not fill.
    bool interstitialNoFillAllowed = false;
    bool rewardNoFillAllowed = false;
    bool onlyNoFillMode = false;
    bool simulationMode = false;
    bool enableXPromo = false;

private:
    void AddMappings() override;
};

}  // namespace TQGameSettings::GameSettings
