#pragma once

#include "backend/objects/ServerObjectBase.h"

namespace TQGameSettings::GameSettings {

/// The names of the ad providers for each kind of ad, in the order they are tried.
struct AdPlacementProviderWaterfall final : TQServer::Requests::ServerObjectBase {
    std::vector<std::string> interstitial;
    std::vector<std::string> playable;
    std::vector<std::string> reward;
    std::vector<std::string> banner;

private:
    void AddMappings() override;
};

}  // namespace TQGameSettings::GameSettings
