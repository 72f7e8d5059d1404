/*
 * Maps a catalogue item's keys onto its fields, after the base document's own. Category, group and
 * rarity are read as plain id texts, so the records they name have to be looked up separately. The
 * purchase_rules list holds nested PurchaseRule objects.
 */
#include "backend/requests/market/records/InventoryItem.h"

#include "backend/objects/AddMapping.h"

namespace TQServer::Requests {

void InventoryItem::AddMappings() {
    ServerObjectDocument::AddMappings();
    AddMapping("name", &InventoryItem::name);
    AddMapping("description", &InventoryItem::description);
    AddMapping("consumable", &InventoryItem::consumable);
    AddMapping("client_id", &InventoryItem::clientID);
    AddMapping("item_category_id", &InventoryItem::categoryID);
    AddMapping("inventory_group_id", &InventoryItem::groupId);
    AddMapping("image_url", &InventoryItem::imageURL);
    AddMapping("code", &InventoryItem::code);
    AddMapping("purchase_rules", &InventoryItem::purchaseRules);
    AddMapping("max_quantity", &InventoryItem::maxQuantity);
    AddMapping("item_rarity_id", &InventoryItem::itemRarityID);
}

}  // namespace TQServer::Requests
