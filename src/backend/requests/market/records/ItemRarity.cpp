/*
 * Maps a rarity's keys after the base document's. The weight is a float, the payback a whole
 * number and the rest is text.
 */
#include "backend/requests/market/records/ItemRarity.h"

#include "backend/objects/AddMapping.h"

namespace TQServer::Requests {

void ItemRarity::AddMappings() {
    ServerObjectDocument::AddMappings();
    AddMapping("name", &ItemRarity::name);
    AddMapping("description", &ItemRarity::description);
    AddMapping("code", &ItemRarity::code);
    AddMapping("weight", &ItemRarity::weight);
    AddMapping("payback", &ItemRarity::payback);
}

}  // namespace TQServer::Requests
