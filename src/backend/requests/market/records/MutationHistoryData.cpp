/*
 * Maps current_mutation_index, the one key that the reply adds to the base document's, to a whole
 * number.
 */
#include "backend/requests/market/records/MutationHistoryData.h"

#include "backend/objects/AddMapping.h"

namespace TQServer::Requests {

void MutationHistoryData::AddMappings() {
    ServerObjectDocument::AddMappings();
    AddMapping("current_mutation_index", &MutationHistoryData::currentMutationIndex);
}

}  // namespace TQServer::Requests
