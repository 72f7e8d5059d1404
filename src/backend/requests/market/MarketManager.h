#pragma once

#include "backend/requests/market/InventoryItemManager.h"
#include "backend/requests/market/journal/MutationHistoryManager.h"
#include "backend/requests/market/records/Currency.h"

namespace TQMarket::Market {

/// The player's currencies and items. Changes go into the journal, so they count at once and need no network.
class MarketManager {
public:
    /// Needs the backend client and the settings.
    void Initialise();

    /// Only what the backend has not confirmed yet, and at least 0. The confirmed part is in its `Bank`.
    int32_t GetBalanceForCurrency(const std::string& currencyCode);
    /// The description goes to analytics, not into the journal.
    void DoCurrencyTransaction(const std::string& currencyCode, int32_t amount, const std::string& description);
    void DoInventoryTransaction(const ItemPtr& item, int32_t count);
    /// Always null: the market keeps no catalogue of currencies.
    std::shared_ptr<TQServer::Requests::Currency> GetCurrencyWithCode(std::string_view) const { return nullptr; }

    // See InventoryItemManager.
    bool PlayerOwnsInventoryItem(const ItemPtr& item) const;
    int32_t GetPlayerInventoryQuantityOfInventoryItem(const ItemPtr& item) const;
    ItemPtr GetInventoryItemWithClientID(std::string_view clientID) const;
    ItemPtr GetInventoryItemWithCode(std::string_view code) const;
    GroupPtr GetInventoryItemGroupWithGroupID(std::string_view groupID) const;
    RarityPtr GetInventoryItemRarietyWithClientID(std::string_view clientID) const;
    RarityPtr GetInventoryItemRarietyWithID(std::string_view id) const;
    std::vector<ItemPtr> GetInventoryItemsByRarity(std::string_view rarityCode) const;
    std::string GetInventoryCategoryCode(std::string_view categoryID) const;
    std::vector<ItemPtr> GetInventoryItemsByCategory(std::string_view categoryCode) const;

private:
    MutationHistoryManager m_mutationHistoryManager;
    InventoryItemManager m_inventoryItemManager;
};

}  // namespace TQMarket::Market
