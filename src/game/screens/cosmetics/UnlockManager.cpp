/*
 * Holds the unlocked ids, the skipped ids and the equipped id in memory, writes the three
 * together, and announces unlocking and equipping through events. ConfigureSystem has to come
 * first, since it replaces both lists with the saved ones. Once the two lists together are as long
 * as the settings' list, the skipped one is emptied.
 */
#include "game/screens/cosmetics/UnlockManager.h"

#include <algorithm>

#include "core/facade/Tarvok.h"
#include "game/BucketGameplay.h"
#include "settings/Settings.h"
#include "settings/blocks/game/MervaneCosmeticSettings.h"

namespace Trackmire {

namespace {

// The events live in app state and not in a manager, so listeners can subscribe without having an
// instance.
struct UnlockEvents : Engine::AppState<UnlockEvents> {
    UnlockManager::StringEvent equipped;
    UnlockManager::StringEvent unlocked;
};

bool IsListed(const std::vector<std::string>& items, const std::string& clientID) {
    return !clientID.empty() && std::ranges::find(items, clientID) != items.end();
}

}  // namespace

UnlockManager::StringEvent& UnlockManager::CosmeticEquipped() {
    return UnlockEvents::Get().equipped;
}

UnlockManager::StringEvent& UnlockManager::CosmeticUnlocked() {
    return UnlockEvents::Get().unlocked;
}

void UnlockManager::ConfigureSystem(const std::string& defaultCosmetic) {
    m_unlockedItems = Tarvok::GetList<std::string>(BucketGameplay::UNLOCKED_ITEMS);
    m_skippedItems = Tarvok::GetList<std::string>(BucketGameplay::SKIPPED_ITEMS);
    // A saved unlock marks a returning player, for whom the default matters only if no equipped id
    // was saved. With neither a saved unlock nor a default, nothing is granted or written.
    if (!m_unlockedItems.empty()) {
        m_currentCosmeticItem = Tarvok::GetString(BucketGameplay::CURRENT_COSMETIC_ITEM, defaultCosmetic);
    } else if (!defaultCosmetic.empty()) {
        m_unlockedItems = {defaultCosmetic};
        m_currentCosmeticItem = defaultCosmetic;
        Save();
    }
}

void UnlockManager::Save() const {
    Tarvok::SetList(BucketGameplay::UNLOCKED_ITEMS, m_unlockedItems);
    Tarvok::SetString(BucketGameplay::CURRENT_COSMETIC_ITEM, m_currentCosmeticItem);
    Tarvok::SetList(BucketGameplay::SKIPPED_ITEMS, m_skippedItems);
}

// The id is added and equipped before the unlock is announced, so listeners that read the manager
// back see the new state. The save comes last because Equip does not write its choice.
void UnlockManager::UnlockItemWithClientID(const std::string& clientID, bool equip) {
    if (clientID.empty() || HasUnlockedItem(clientID)) return;
    m_unlockedItems.push_back(clientID);
    if (equip) Equip(clientID);
    SendCosmeticUnlocked(clientID);
    if (HasSeenAllItems()) ResetSkippedItems();
    Save();
}

void UnlockManager::SkipWithClientID(const std::string& clientID) {
    if (clientID.empty() || HasSkippedItem(clientID)) return;
    m_skippedItems.push_back(clientID);
    Save();
    if (HasSeenAllItems()) ResetSkippedItems();
}

void UnlockManager::RemoveUnlock(const std::string& clientID) {
    const auto item = std::ranges::find(m_unlockedItems, clientID);
    if (item == m_unlockedItems.end()) return;
    m_unlockedItems.erase(item);
    Save();
}

void UnlockManager::Equip(const std::string& clientID) {
    m_currentCosmeticItem = clientID;
    SendCosmeticEquipped(clientID);
}

// Compares lengths, not ids: with 4 effects in the settings, 3 unlocked and 1 skipped are enough.
bool UnlockManager::HasSeenAllItems() const {
    return m_skippedItems.size() + m_unlockedItems.size() >= Settings::Cosmetics()->cosmetics.size();
}

void UnlockManager::ResetSkippedItems() {
    m_skippedItems.clear();
    Save();
}

bool UnlockManager::HasUnlockedItem(const std::string& clientID) const {
    return IsListed(m_unlockedItems, clientID);
}

bool UnlockManager::HasSkippedItem(const std::string& clientID) const {
    return IsListed(m_skippedItems, clientID);
}

}  // namespace Trackmire
