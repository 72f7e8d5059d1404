#pragma once

#include "backend/objects/ServerObjectBase.h"

namespace TQGameSettings::GameSettings {

/// The wait for the remote settings at start-up.
struct LoadGameSettings final : TQServer::Requests::ServerObjectBase {
    int64_t timeoutOnSubsequentBoots = 1000;

private:
    void AddMappings() override;
};

}  // namespace TQGameSettings::GameSettings
