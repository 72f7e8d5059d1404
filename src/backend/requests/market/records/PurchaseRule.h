#pragma once

#include "backend/objects/ServerObjectDocument.h"

namespace TQServer::Requests {

/// How a currency or an item is bought. It travels inside them, so it reads none of a document's own keys.
class PurchaseRule : public ServerObjectDocument {
public:
    std::string productCode;
    int32_t multiplier = 0;
    int32_t quantity = 0;

protected:
    void AddMappings() override;
};

}  // namespace TQServer::Requests
