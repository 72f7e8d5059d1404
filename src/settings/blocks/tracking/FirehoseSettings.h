#pragma once

#include "backend/objects/ServerObjectBase.h"

namespace TQGameSettings::GameSettings {

/// The upload of analytics events.
struct FirehoseSettings final : TQServer::Requests::ServerObjectBase {
    /// Read once, when analytics starts.
    bool enabled = false;
    /// The queue is flushed when this many events wait.
    int32_t countToSend = 0;
    /// Replaces the built-in address unless empty.
    std::string apiEndPoint;
    bool debugMode = false;

    // No key fills these.
    std::string streamName;
    std::string cognitoIdentityPoolID;
    std::string cognitoRegion;

private:
    void AddMappings() override;
};

}  // namespace TQGameSettings::GameSettings
