#pragma once

#include <vector>

#include "core/analytics/events/BaseSchema.h"

/// Events about the install, the start of the app and its sessions.
namespace TQAnalytics::Analytics {

using GameLoadedSchema = ClosedEvent<"game_loaded", P::GameBootCount, P::GameSettingsReceived>;
using GameSettingsReceivedSchema = ClosedEvent<"game_settings_received", P::GameSettingsDuration, P::GameBootCount>;
using AdvertisingIDSchema = ClosedEvent<"hashed_ad_id", P::GameAdvertiserID>;
using IDFAAnsweredSchema = ClosedEvent<"idfa_answered", P::AppActionAccepted, P::AppActionContext>;
using MLOptimiseSchema =
    ClosedEvent<"ml_optimise", P::GameMLName, P::GameMLValue, P::GameMLQuestion, P::GameMLTreatmentGroup>;

enum class SessionState { STARTED, ENDED };

struct SessionSchema : ClosedEvent<"app_session", AsText<P::AppActionContext, SessionState, "STARTED", "ENDED">> {
    using State = SessionState;
    using ClosedEvent::ClosedEvent;
};

struct PlayerInstallSchema : ClosedEvent<"player_install", P::GameDevicePlatform, P::GameDeviceVersion> {
    PlayerInstallSchema();
};

/// Describes the device on which the backend has just created the player.
struct PlayerCreatedSchema : ClosedEvent<"player_created", P::GameDevicePlatform, P::GameDeviceVersion> {
    PlayerCreatedSchema(const std::string& countryCode, const std::vector<std::string>& segmentIDs);
};

}  // namespace TQAnalytics::Analytics
