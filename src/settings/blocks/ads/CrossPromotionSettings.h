#pragma once

#include "backend/objects/ServerObjectBase.h"

namespace TQGameSettings::GameSettings {

/// The promotion of other games at fixed places.
struct CrossPromotionSettings final : TQServer::Requests::ServerObjectBase {
    int64_t maxAdDownloadTime = 0;
    /// For an ambient image without a display time of its own.
    int64_t ambientImageBackupDisplayTime = 0;
    /// Its reader makes it at least three days.
    int64_t videoCacheExpireTime = 0;

private:
    void AddMappings() override;
};

}  // namespace TQGameSettings::GameSettings
