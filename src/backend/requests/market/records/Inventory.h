#pragma once

#include "backend/objects/ServerObjectDocument.h"

namespace TQServer::Requests {

/// What the backend holds of a player's items.
class Inventory : public ServerObjectDocument {
public:
    /// By item code.
    Platform::OrderedMap<std::string, int32_t> balances;
    std::string playerID;

protected:
    void AddMappings() override;
};

namespace InventoryExtensions {

/// 0 for an item that the inventory does not list.
int32_t GetInventoryItemBalance(const Inventory& inventory, std::string_view itemCode);

}  // namespace InventoryExtensions
}  // namespace TQServer::Requests
