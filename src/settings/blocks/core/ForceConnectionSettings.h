#pragma once

#include "backend/objects/ServerObjectBase.h"

namespace TQGameSettings::GameSettings {

/// From when on the game needs a connection to be played. All three counts must be reached.
struct ForceConnectionSettings final : TQServer::Requests::ServerObjectBase {
    int32_t showAfterXBoots = 0;
    int32_t showAfterXSessions = 0;
    int32_t showAfterXGames = 0;
    bool enabled = false;

private:
    void AddMappings() override;
};

}  // namespace TQGameSettings::GameSettings
