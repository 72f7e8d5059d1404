/*
 * Maps a group's four text keys after the base document's. The consumable flag gets no mapping, so
 * it keeps its default unless other code sets it.
 */
#include "backend/requests/market/records/InventoryGroup.h"

#include "backend/objects/AddMapping.h"

namespace TQServer::Requests {

void InventoryGroup::AddMappings() {
    ServerObjectDocument::AddMappings();
    AddMapping("name", &InventoryGroup::name);
    AddMapping("description", &InventoryGroup::description);
    AddMapping("code", &InventoryGroup::code);
    AddMapping("image_url", &InventoryGroup::imageURL);
}

}  // namespace TQServer::Requests
