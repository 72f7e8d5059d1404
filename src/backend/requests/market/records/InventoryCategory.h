#pragma once

#include "backend/objects/ServerObjectDocument.h"

namespace TQServer::Requests {

/// A kind of catalogue item.
class InventoryCategory : public ServerObjectDocument {
public:
    std::string name;
    std::string code;

protected:
    void AddMappings() override;
};

}  // namespace TQServer::Requests
