/*
 * Holds the unlocked, skipped and seen ids with the equipped one, and mirrors them in the saved
 * values under one sub-key. `ConfigureSystem` must run first: it sets that sub-key and replaces
 * the lists in memory. Later changes edit the lists, raise an event where one applies, and mostly
 * write everything back through `Save`.
 */
#include "gameplay_kit/cosmetics/UnlockManager.h"

#include <algorithm>

#include "core/facade/Tarvok.h"
#include "gameplay_kit/BucketGameplaySubmodule.h"

namespace TQGameplay {
namespace {

using Keys = BucketGameplaySubmodule;

bool Holds(const std::vector<std::string>& ids, const std::string& id) {
    // An empty id is never held, even if a list contains one.
    return !id.empty() && std::ranges::find(ids, id) != ids.end();
}

bool RemoveFirst(std::vector<std::string>& ids, const std::string& id) {
    const auto found = std::ranges::find(ids, id);
    if (found == ids.end()) return false;
    ids.erase(found);
    return true;
}

}  // namespace

void UnlockManager::ConfigureSystem(const std::string& defaultCosmetic, std::string subKey) {
    m_subKey = std::move(subKey);
    m_seenCosmetics = Tarvok::GetList<std::string>(Keys::SEEN_COSMETICS, m_subKey);
    m_unlockedItems = Tarvok::GetList<std::string>(Keys::UNLOCKED_ITEMS, m_subKey);
    // No unlocks means a fresh save: the default becomes unlocked, equipped and seen, and is
    // stored at once.
    if (m_unlockedItems.empty()) {
        m_unlockedItems = {defaultCosmetic};
        m_currentCosmeticItem = defaultCosmetic;
        m_seenCosmetics.push_back(defaultCosmetic);
        m_skippedItems.clear();
        Save();
    } else {
        m_currentCosmeticItem = Tarvok::GetString(Keys::CURRENT_COSMETIC_ITEM, defaultCosmetic, m_subKey);
        m_skippedItems = Tarvok::GetList<std::string>(Keys::SKIPPED_ITEMS, m_subKey);
    }
}

void UnlockManager::Save() const {
    Tarvok::SetList(Keys::UNLOCKED_ITEMS, m_unlockedItems, m_subKey);
    Tarvok::SetString(Keys::CURRENT_COSMETIC_ITEM, m_currentCosmeticItem, m_subKey);
    Tarvok::SetList(Keys::SKIPPED_ITEMS, m_skippedItems, m_subKey);
    Tarvok::SetList(Keys::SEEN_COSMETICS, m_seenCosmetics, m_subKey);
    Tarvok::Save();
}

void UnlockManager::UnlockItemWithClientID(const std::string& clientID, bool equip) {
    // An item already unlocked stops here, so `equip` has no effect on it.
    if (clientID.empty() || HasUnlockedItem(clientID)) return;
    // Must precede `Equip`, which ignores ids that are not unlocked.
    m_unlockedItems.push_back(clientID);
    if (equip) Equip(clientID);
    m_seenCosmetics.push_back(clientID);
    SendCosmeticUnlockedEvent(clientID);
    // Needed even after `Equip` has saved, because the seen list has grown since.
    Save();
}

void UnlockManager::Equip(const std::string& clientID) {
    if (!HasUnlockedItem(clientID)) return;
    m_currentCosmeticItem = clientID;
    SendCosmeticEquippedEvent(clientID);
    Save();
}

void UnlockManager::RemoveUnlock(const std::string& clientID) {
    // Nothing is written when the id was not there.
    if (RemoveFirst(m_unlockedItems, clientID)) Save();
}

void UnlockManager::SkipItemWithClientID(const std::string& clientID) {
    // An unlocked item can't be skipped; the lists are then saved unchanged.
    if (!clientID.empty() && !HasUnlockedItem(clientID)) {
        m_skippedItems.push_back(clientID);
        m_seenCosmetics.push_back(clientID);
        SendCosmeticSkippedEvent(clientID);
    }
    Save();
}

void UnlockManager::ClearSkippedItems() {
    m_skippedItems.clear();
    Save();
}

void UnlockManager::RemoveFromSeenCosmetics(const std::string& clientID) {
    // Changes memory only, so the caller must follow with something that saves, such as
    // `ClearSkippedItems`.
    RemoveFirst(m_seenCosmetics, clientID);
}

bool UnlockManager::HasUnlockedItem(const std::string& clientID) const {
    return Holds(m_unlockedItems, clientID);
}

bool UnlockManager::HasSkippedItem(const std::string& clientID) const {
    return Holds(m_skippedItems, clientID);
}

}  // namespace TQGameplay
