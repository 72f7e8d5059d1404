#pragma once

#include "backend/objects/ServerObjectBase.h"

namespace TQGameSettings::GameSettings {

/// A local notification, scheduled when the app loses focus. Its texts are localisation keys.
struct PushNotificationInfo final : TQServer::Requests::ServerObjectBase {
    int64_t timeInMilliSeconds = 0;
    std::string title;
    std::string message;

private:
    void AddMappings() override;
};

}  // namespace TQGameSettings::GameSettings
