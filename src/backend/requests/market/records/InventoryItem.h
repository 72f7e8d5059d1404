#pragma once

#include "backend/requests/market/records/PurchaseRule.h"

namespace TQServer::Requests {

/// An item of the catalogue. Its category, group and rarity are named by their object ids.
class InventoryItem : public ServerObjectDocument {
public:
    std::string name;
    std::string description;
    bool consumable = false;
    /// The game's own name for the item.
    std::string clientID;
    std::string categoryID;
    std::string groupId;
    std::string imageURL;
    /// The key of inventory balances and journal entries.
    std::string code;
    std::vector<std::shared_ptr<PurchaseRule>> purchaseRules;
    int32_t maxQuantity = 0;
    std::string itemRarityID;

protected:
    void AddMappings() override;
};

}  // namespace TQServer::Requests
