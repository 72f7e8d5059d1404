/*
 * Adds two text fields, name and code, to the mappings that the base document sets up first.
 */
#include "backend/requests/market/records/InventoryCategory.h"

#include "backend/objects/AddMapping.h"

namespace TQServer::Requests {

void InventoryCategory::AddMappings() {
    ServerObjectDocument::AddMappings();
    AddMapping("name", &InventoryCategory::name);
    AddMapping("code", &InventoryCategory::code);
}

}  // namespace TQServer::Requests
