/*
 * Binds the key "balances" to the per-currency map, after the base document's own mappings.
 */
#include "backend/requests/market/records/Bank.h"

#include "backend/objects/AddMapping.h"

namespace TQServer::Requests {

void Bank::AddMappings() {
    ServerObjectDocument::AddMappings();
    AddMapping("balances", &Bank::balances);
}

}  // namespace TQServer::Requests
