/*
 * Holds a switch and three minimum counts; they start at false and 0, so a default block does not
 * ask for registration.
 */
#pragma once

#include "backend/objects/ServerObjectBase.h"

namespace TQGameSettings::GameSettings {

/// When to register for notifications.
struct PushNotificationSettings final : TQServer::Requests::ServerObjectBase {
    bool registerForNotifications = false;
    int32_t bootsRequired = 0;
    int32_t sessionsRequired = 0;
    int32_t playsRequired = 0;

private:
    void AddMappings() override;
};

}  // namespace TQGameSettings::GameSettings
