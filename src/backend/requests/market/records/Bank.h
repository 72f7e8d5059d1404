#pragma once

#include "backend/objects/ServerObjectDocument.h"

namespace TQServer::Requests {

/// What the backend holds of a player's soft currencies.
class Bank : public ServerObjectDocument {
public:
    /// By currency code.
    Platform::OrderedMap<std::string, int32_t> balances;

protected:
    void AddMappings() override;
};

}  // namespace TQServer::Requests
