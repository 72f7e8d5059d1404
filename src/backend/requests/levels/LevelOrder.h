#pragma once

#include "backend/objects/ServerObjectDocument.h"

namespace GameRequests {

class LevelOrder : public TQServer::Requests::ServerObjectDocument {
public:
    /// The object ids of the `Level` records, in play order.
    std::vector<std::string> orderedLevelIDs;

protected:
    void AddMappings() override;
};

}  // namespace GameRequests
