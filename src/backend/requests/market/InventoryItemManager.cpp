/*
 * Answers queries about items, groups, categories and rarities from the latest catalogue, and
 * about holdings by adding the journal's changes to the inventory. Initialise starts the fetches,
 * and the answers come back through the delegate methods, which replace the stored state and,
 * except for a cached inventory, raise an event. Items are found by code through a map, and by
 * other keys through a walk over the lists. Initialise must come before the ownership and quantity
 * queries, which use the journal handle without a check.
 */
#include "backend/requests/market/InventoryItemManager.h"

#include "backend/objects/ResponseObjectHandler.h"
#include "backend/requests/market/MarketEvents.h"
#include "backend/requests/market/journal/MutationHistoryManager.h"

namespace TQMarket::Market {
namespace {

using namespace TQServer::Requests;
using Events::MarketEvents;

// Takes its own copy and erases in place. The searches below read a member of each record without
// a null check, so the lists must pass through here before they are stored.
template <class Pointer>
std::vector<Pointer> WithoutNulls(std::vector<Pointer> records) {
    std::erase(records, nullptr);
    return records;
}

// Keeps the order of the list, which matters to the caller that takes the last match.
template <class Pointer, class Member>
std::vector<Pointer> AllWith(const std::vector<Pointer>& records, Member member, std::string_view value) {
    std::vector<Pointer> found;
    for (const Pointer& record : records) {
        if ((*record).*member == value) found.push_back(record);
    }
    return found;
}

template <class Pointer, class Member>
Pointer FirstWith(const std::vector<Pointer>& records, Member member, std::string_view value) {
    // The member pointer serves as the projection, so the value is compared with that member of
    // the pointed-to record.
    const auto found = std::ranges::find(records, value, member);
    return found != records.end() ? *found : nullptr;
}

}  // namespace

void InventoryItemManager::Initialise(MutationHistoryManager& journal) {
    m_mutationHistoryManager = &journal;
    Fetch();
    TQServer::Events::ServerEvents::Get().NewPlayer.Add(this, &InventoryItemManager::HandleNewPlayer);
}

void InventoryItemManager::Fetch() const {
    m_inventoryServer.GetInventoryItems(0);
    m_inventoryServer.GetInventory(0);
}

void InventoryItemManager::InventorySuccess(const TQServer::Server::Response& handler) {
    // The answer is stored before the event, so a listener that queries at once reads the new
    // inventory.
    m_responseObjectHandler = handler;
    MarketEvents::SendInventoryFetchedEvent();
}

void InventoryItemManager::InventoryCacheSuccess(const TQServer::Server::Response& handler) {
    m_responseObjectHandler = handler;
}

void InventoryItemManager::SetInventoryItems(const std::vector<ItemPtr>& items, const std::vector<GroupPtr>& groups,
                                             const std::vector<CategoryPtr>& categories,
                                             const std::vector<RarityPtr>& rarities) {
    // Set even when the lists are empty, so that GetInventoryItems can tell an empty catalogue
    // from none.
    m_hasCatalogue = true;
    m_inventoryItems = WithoutNulls(items);
    m_inventoryItemsByCode.clear();
    // emplace leaves an existing key alone, so the first of two items with one code stays. Without
    // the clear above, items of the previous catalogue would win.
    for (const ItemPtr& item : m_inventoryItems) m_inventoryItemsByCode.emplace(item->code, item);
    m_inventoryGroups = WithoutNulls(groups);
    m_inventoryCategories = WithoutNulls(categories);
    m_itemRarities = WithoutNulls(rarities);
    MarketEvents::SendInventoryItemsFetchedEvent();
}

std::shared_ptr<Inventory> InventoryItemManager::GetInventoryObjectFromCache() const {
    if (!m_responseObjectHandler) return nullptr;
    // The inventory may be the answer's first hit or one of its helper objects. The hit has
    // precedence.
    const auto hit = m_responseObjectHandler->GetHitFromIndex<Inventory>(0);
    return hit ? hit : m_responseObjectHandler->GetHelperObject<Inventory>();
}

int32_t InventoryItemManager::StoredBalance(std::string_view itemCode) const {
    const auto inventory = GetInventoryObjectFromCache();
    return inventory ? InventoryExtensions::GetInventoryItemBalance(*inventory, itemCode) : 0;
}

bool InventoryItemManager::GetPlayerOwnsInventoryItem(const ItemPtr& item) const {
    if (!item) return false;
    // The two amounts are tested apart and not summed. With 2 stored and -2 pending the item still
    // counts as owned, while its quantity is 0.
    return StoredBalance(item->code) != 0 || m_mutationHistoryManager->GetInventoryItemBalance(item->code) != 0;
}

int32_t InventoryItemManager::GetPlayerInventoryQuantityOfInventoryItem(const ItemPtr& item) const {
    if (!item) return 0;
    // Held in 64 bits so that the addition below cannot overflow before it is saturated.
    const int64_t pending = m_mutationHistoryManager->GetInventoryMutation(item->code);
    return SaturateAmount(StoredBalance(item->code) + pending);
}

ItemPtr InventoryItemManager::GetInventoryItem(std::string_view code) const {
    const auto found = m_inventoryItemsByCode.find(code);
    return found != m_inventoryItemsByCode.end() ? found->second : nullptr;
}

ItemPtr InventoryItemManager::GetInventoryItemWithClientID(std::string_view clientID) const {
    return FirstWith(m_inventoryItems, &InventoryItem::clientID, clientID);
}

GroupPtr InventoryItemManager::GetInventoryItemGroupWithGroupID(std::string_view groupID) const {
    return FirstWith(m_inventoryGroups, &InventoryGroup::objectID, groupID);
}

std::string InventoryItemManager::GetCategoryCode(std::string_view categoryID) const {
    const CategoryPtr category = FirstWith(m_inventoryCategories, &InventoryCategory::objectID, categoryID);
    return category ? category->code : "";
}

std::vector<ItemPtr> InventoryItemManager::GetInventoryItemsByCategory(std::string_view categoryCode) const {
    // Items refer to their category by id, so the code is translated first.
    const CategoryPtr category = FirstWith(m_inventoryCategories, &InventoryCategory::code, categoryCode);
    if (!category) return {};
    return AllWith(m_inventoryItems, &InventoryItem::categoryID, category->objectID);
}

RarityPtr InventoryItemManager::GetInventoryItemRarietyWithID(std::string_view id) const {
    return FirstWith(m_itemRarities, &ItemRarity::objectID, id);
}

RarityPtr InventoryItemManager::GetInventoryItemRarietyWithClientID(std::string_view clientID) const {
    // Several items may share a client id. The search goes on past one whose rarity id is not in
    // the catalogue.
    for (const ItemPtr& item : AllWith(m_inventoryItems, &InventoryItem::clientID, clientID)) {
        if (RarityPtr rarity = GetInventoryItemRarietyWithID(item->itemRarityID)) return rarity;
    }
    return nullptr;
}

std::vector<ItemPtr> InventoryItemManager::GetInventoryItemsByRarity(std::string_view rarityCode) const {
    const std::vector<RarityPtr> rarities = AllWith(m_itemRarities, &ItemRarity::code, rarityCode);
    if (rarities.empty()) return {};
    return AllWith(m_inventoryItems, &InventoryItem::itemRarityID, rarities.back()->objectID);
}

}  // namespace TQMarket::Market
