#pragma once

#include "backend/objects/ServerObjectBase.h"

namespace TQGameSettings::GameSettings {

/// The cache of downloaded images.
struct WebImageSettings final : TQServer::Requests::ServerObjectBase {
    int64_t imageCacheTimeout = 0;

private:
    void AddMappings() override;
};

}  // namespace TQGameSettings::GameSettings
