/*
 * Maps an inventory record's keys and looks up one item's balance in it.
 */
#include "backend/requests/market/records/Inventory.h"

#include "backend/objects/AddMapping.h"

namespace TQServer::Requests {

void Inventory::AddMappings() {
    ServerObjectDocument::AddMappings();
    AddMapping("balances", &Inventory::balances);
    AddMapping("player_id", &Inventory::playerID);
}

int32_t InventoryExtensions::GetInventoryItemBalance(const Inventory& inventory, std::string_view itemCode) {
    // Find yields null for a missing code and adds nothing to the map. A stored 0 and a missing
    // code look the same to the caller.
    const int32_t* balance = inventory.balances.Find(itemCode);
    return balance ? *balance : 0;
}

}  // namespace TQServer::Requests
