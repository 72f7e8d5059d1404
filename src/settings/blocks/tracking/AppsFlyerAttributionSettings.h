#pragma once

#include "settings/GameSettings.h"

namespace TQGameSettings::GameSettings {

/// Whether one named attribution event is sent.
struct CustomEventSettings final : TQServer::Requests::ServerObjectBase {
    std::string eventName;
    bool enabled = false;

private:
    void AddMappings() override;
};

/// Install attribution and conversion values.
struct GameSettings::AppsFlyerAttributionSettings final : TQServer::Requests::ServerObjectBase {
    /// Since install.
    int32_t systemDisableAfterHours = 0;
    /// Conversion values are updated for this long after install.
    int32_t attributionWindow = 0;
    /// "revenue", "impression", "session", "session_time" or "country".
    std::string conversionMethod;
    /// A measure's value is the highest index whose threshold is below it.
    std::vector<float> conversionTable;
    /// Regions, for the method "country".
    std::vector<std::string> conversionTableWithStrings;
    float averageRVAdRevenue = 0;
    float averageIntAdRevenue = 0;
    bool sendDataToAppsFlyer = false;
    std::vector<CustomEventSettings> customEventSettings;

private:
    void AddMappings() override;
};

}  // namespace TQGameSettings::GameSettings
