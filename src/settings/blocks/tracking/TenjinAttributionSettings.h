#pragma once

#include "settings/GameSettings.h"

namespace TQGameSettings::GameSettings {

/// Conversion values for a second attribution service.
struct GameSettings::TenjinAttributionSettings final : TQServer::Requests::ServerObjectBase {
    int32_t attributionWindow = 0;
    std::string conversionMethod;
    std::vector<float> conversionTable;
    float averageRVAdRevenue = 0;
    float averageIntAdRevenue = 0;

private:
    void AddMappings() override;
};

}  // namespace TQGameSettings::GameSettings
