#pragma once

#include <optional>

#include "services/attribution/AttributionSdk.h"

/// For as long as it lives, reports full-screen ads and completed levels to the attribution SDK. Each kind of event is
/// sent only if the settings enable it.
class AppsFlyerEventsManager final : public Engine::Tracked {
public:
    AppsFlyerEventsManager();

    static void SendAdClickedEvent(const std::string& adType);
    static void SendAdViewedEvent(const std::string& adType);
    static void SendLevelAchievedEvent(int level, std::optional<float> score);

private:
    static void HandleLevelAchievedEvent();
    static void SendAppsFlyerEvent(const std::string& name,
                                   const TQAttribution::Attribution::AttributionSdk::Parameters& parameters);
    static bool ShouldSendEvent(const std::string& name);
};
