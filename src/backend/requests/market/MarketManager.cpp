/*
 * Offers the market's operations in one place: changes go to the journal, and lookups go to the
 * inventory manager, which reads the same journal for pending quantities. A currency change is
 * also reported to analytics with the balance that results from it. Initialise has to run first,
 * since it loads the journal and hands it to the inventory manager.
 */
#include "backend/requests/market/MarketManager.h"

#include "core/analytics/events/EconomySchemas.h"
#include "core/facade/Vodevudu.h"
#include "core/facade/access/AnalyticsAccess.h"

namespace TQMarket::Market {

void MarketManager::Initialise() {
    // The journal is loaded before the inventory manager gets it, so its pending changes are there
    // when the first inventory arrives. Its handler for a new player is also added first.
    m_mutationHistoryManager.Initialise();
    m_inventoryItemManager.Initialise(m_mutationHistoryManager);
}

int32_t MarketManager::GetBalanceForCurrency(const std::string& currencyCode) {
    // Spending can take the pending sum below zero when it draws on the confirmed part: a sum of
    // -30 is reported as 0.
    return std::max(m_mutationHistoryManager.GetBankMutation(currencyCode), 0);
}

void MarketManager::DoCurrencyTransaction(const std::string& currencyCode, int32_t amount,
                                          const std::string& description) {
    using Transaction = TQAnalytics::Analytics::CurrencyTransactionSchema;
    // Must come before the balance is read, because the event carries the balance after the
    // change.
    m_mutationHistoryManager.DoBankTransaction(currencyCode, amount);
    // Without analytics the change is still made, and just the event is left out.
    if (TQCore::AnalyticsAccess* analytics = TQCore::Vodevudu::Analytics()) {
        const int32_t balance = GetBalanceForCurrency(currencyCode);
        analytics->AddEvent(Transaction(Transaction::CurrencyType::SOFT, currencyCode, amount, balance, description));
    }
}

void MarketManager::DoInventoryTransaction(const ItemPtr& item, int32_t count) {
    // A null item has no code to book under, so the call does nothing.
    if (item) m_mutationHistoryManager.DoInventoryTransaction(item->code, count);
}

bool MarketManager::PlayerOwnsInventoryItem(const ItemPtr& item) const {
    return m_inventoryItemManager.GetPlayerOwnsInventoryItem(item);
}

int32_t MarketManager::GetPlayerInventoryQuantityOfInventoryItem(const ItemPtr& item) const {
    return m_inventoryItemManager.GetPlayerInventoryQuantityOfInventoryItem(item);
}

ItemPtr MarketManager::GetInventoryItemWithClientID(std::string_view clientID) const {
    return m_inventoryItemManager.GetInventoryItemWithClientID(clientID);
}

ItemPtr MarketManager::GetInventoryItemWithCode(std::string_view code) const {
    return m_inventoryItemManager.GetInventoryItem(code);
}

GroupPtr MarketManager::GetInventoryItemGroupWithGroupID(std::string_view groupID) const {
    return m_inventoryItemManager.GetInventoryItemGroupWithGroupID(groupID);
}

RarityPtr MarketManager::GetInventoryItemRarietyWithClientID(std::string_view clientID) const {
    return m_inventoryItemManager.GetInventoryItemRarietyWithClientID(clientID);
}

RarityPtr MarketManager::GetInventoryItemRarietyWithID(std::string_view id) const {
    return m_inventoryItemManager.GetInventoryItemRarietyWithID(id);
}

std::vector<ItemPtr> MarketManager::GetInventoryItemsByRarity(std::string_view rarityCode) const {
    return m_inventoryItemManager.GetInventoryItemsByRarity(rarityCode);
}

std::string MarketManager::GetInventoryCategoryCode(std::string_view categoryID) const {
    return m_inventoryItemManager.GetCategoryCode(categoryID);
}

std::vector<ItemPtr> MarketManager::GetInventoryItemsByCategory(std::string_view categoryCode) const {
    return m_inventoryItemManager.GetInventoryItemsByCategory(categoryCode);
}

}  // namespace TQMarket::Market
