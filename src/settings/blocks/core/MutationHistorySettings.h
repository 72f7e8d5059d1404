#pragma once

#include "backend/objects/ServerObjectBase.h"

namespace TQGameSettings::GameSettings {

/// The limits of the economy journal, which raises them to at least 10000 and 10.
struct MutationHistorySettings final : TQServer::Requests::ServerObjectBase {
    int32_t defaultTimeOut = 10;
    int32_t defaultPositiveMutationsCount = 10;

private:
    void AddMappings() override;
};

}  // namespace TQGameSettings::GameSettings
