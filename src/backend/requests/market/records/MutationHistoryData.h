#pragma once

#include "backend/objects/ServerObjectDocument.h"

namespace TQServer::Requests {

/// The backend's answer to an upload of the journal.
class MutationHistoryData : public ServerObjectDocument {
public:
    /// The highest journal index that it has applied.
    int32_t currentMutationIndex = 0;

protected:
    void AddMappings() override;
};

}  // namespace TQServer::Requests
