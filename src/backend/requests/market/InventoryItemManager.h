#pragma once

#include "backend/client/ServerEvents.h"
#include "backend/requests/market/calls/InventoryServer.h"
#include "backend/requests/market/records/Inventory.h"

namespace TQMarket::Market {

class MutationHistoryManager;

using ItemPtr = std::shared_ptr<TQServer::Requests::InventoryItem>;
using GroupPtr = std::shared_ptr<TQServer::Requests::InventoryGroup>;
using CategoryPtr = std::shared_ptr<TQServer::Requests::InventoryCategory>;
using RarityPtr = std::shared_ptr<TQServer::Requests::ItemRarity>;

/// Keeps the item catalogue and the player's inventory, as the backend last sent them. A query for what is unknown or
/// has not arrived gives null, an empty list or text, 0 or false. Of two records with one key, the first is found.
class InventoryItemManager final : public Engine::Tracked, public TQServer::Requests::InventoryServer::IDelegate {
public:
    /// Fetches both, now and for every new player.
    void Initialise(MutationHistoryManager& journal);

    bool HasInventory() const { return m_responseObjectHandler != nullptr; }
    std::shared_ptr<TQServer::Requests::Inventory> GetInventoryObjectFromCache() const;
    /// Whether the inventory or the journal has any amount of it, even a negative one.
    bool GetPlayerOwnsInventoryItem(const ItemPtr& item) const;
    /// What the inventory holds, with the journal's pending changes.
    int32_t GetPlayerInventoryQuantityOfInventoryItem(const ItemPtr& item) const;

    /// Null until the first catalogue.
    const std::vector<ItemPtr>* GetInventoryItems() const { return m_hasCatalogue ? &m_inventoryItems : nullptr; }
    ItemPtr GetInventoryItem(std::string_view code) const;
    ItemPtr GetInventoryItemWithClientID(std::string_view clientID) const;
    GroupPtr GetInventoryItemGroupWithGroupID(std::string_view groupID) const;
    std::string GetCategoryCode(std::string_view categoryID) const;
    std::vector<ItemPtr> GetInventoryItemsByCategory(std::string_view categoryCode) const;
    RarityPtr GetInventoryItemRarietyWithID(std::string_view id) const;
    /// That of the first item with this client id whose rarity is known.
    RarityPtr GetInventoryItemRarietyWithClientID(std::string_view clientID) const;
    /// Here the last rarity with the code counts.
    std::vector<ItemPtr> GetInventoryItemsByRarity(std::string_view rarityCode) const;

    void InventorySuccess(const TQServer::Server::Response& handler) override;
    void InventoryCacheSuccess(const TQServer::Server::Response& handler) override;
    void FailedInventory() override {}
    void SetInventoryItems(const std::vector<ItemPtr>& items, const std::vector<GroupPtr>& groups,
                           const std::vector<CategoryPtr>& categories, const std::vector<RarityPtr>& rarities) override;
    void FailedInventoryItems() override {}

private:
    void HandleNewPlayer(const TQServer::Events::ServerEvents::PlayerPtr&) { Fetch(); }
    void Fetch() const;
    int32_t StoredBalance(std::string_view itemCode) const;

    TQServer::Requests::InventoryServer m_inventoryServer{this};
    Engine::Handle<MutationHistoryManager> m_mutationHistoryManager;

    bool m_hasCatalogue = false;
    std::vector<ItemPtr> m_inventoryItems;
    std::map<std::string, ItemPtr, std::less<>> m_inventoryItemsByCode;
    std::vector<GroupPtr> m_inventoryGroups;
    std::vector<CategoryPtr> m_inventoryCategories;
    std::vector<RarityPtr> m_itemRarities;
    /// The answer is kept and not its inventory, because each upload of the journal puts a newer one in the cache.
    TQServer::Server::Response m_responseObjectHandler;
};

}  // namespace TQMarket::Market
