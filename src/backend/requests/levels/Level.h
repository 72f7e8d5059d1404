#pragma once

#include "backend/objects/ServerObjectDocument.h"

namespace GameRequests {

/// One stage of the catalogue.
class Level : public TQServer::Requests::ServerObjectDocument {
public:
    /// The name of the stage's scene.
    std::string clientId;
    /// "boss" marks the last stage of a world.
    std::string levelType;

protected:
    void AddMappings() override;
};

}  // namespace GameRequests
