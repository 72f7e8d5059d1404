#pragma once

#include "backend/objects/ServerObjectDocument.h"

namespace TQServer::Requests {

/// A set of catalogue items that belong together.
class InventoryGroup : public ServerObjectDocument {
public:
    std::string name;
    std::string description;
    /// The backend does not send it.
    bool consumable = false;
    std::string code;
    std::string imageURL;

protected:
    void AddMappings() override;
};

}  // namespace TQServer::Requests
