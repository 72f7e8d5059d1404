#pragma once

#include "backend/objects/ServerObjectBase.h"

namespace TQGameSettings::GameSettings {

/// The backend's own settings.
struct RuvexSettings final : TQServer::Requests::ServerObjectBase {
    std::string productCodeForLocaleIOS;

private:
    void AddMappings() override;
};

}  // namespace TQGameSettings::GameSettings
