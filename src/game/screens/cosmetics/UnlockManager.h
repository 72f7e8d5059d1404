#pragma once

#include <string>
#include <vector>

#include "engine/scene/lifetime/Event.h"

namespace Trackmire {

/// Which hit effects the player owns, has turned down and has equipped, kept in the saved values.
class UnlockManager {
public:
    /// Both carry the cosmetic's id.
    using StringEvent = Engine::Event<const std::string&>;
    static StringEvent& CosmeticEquipped();
    static StringEvent& CosmeticUnlocked();
    static void SendCosmeticEquipped(const std::string& clientID) { CosmeticEquipped().Raise(clientID); }
    static void SendCosmeticUnlocked(const std::string& clientID) { CosmeticUnlocked().Raise(clientID); }

    /// Reads the saved values. A new player is given `defaultCosmetic`.
    void ConfigureSystem(const std::string& defaultCosmetic);
    void Save() const;

    /// These two ignore an id that is empty or already on their list.
    void UnlockItemWithClientID(const std::string& clientID, bool equip);
    void SkipWithClientID(const std::string& clientID);
    void RemoveUnlock(const std::string& clientID);
    /// Does not save: the choice lasts beyond this run only if an unlock or a skip follows.
    void Equip(const std::string& clientID);

    /// When this is so, those that were turned down are offered again.
    bool HasSeenAllItems() const;
    void ResetSkippedItems();

    const std::string& GetCurrentCosmetic() const { return m_currentCosmeticItem; }
    /// In the order of unlocking.
    const std::vector<std::string>& GetUnlockedItems() const { return m_unlockedItems; }
    int NumberOfCosmeticsUnlocked() const { return static_cast<int>(m_unlockedItems.size()); }
    bool HasUnlockedItem(const std::string& clientID) const;
    bool HasSkippedItem(const std::string& clientID) const;

private:
    std::vector<std::string> m_unlockedItems;
    std::vector<std::string> m_skippedItems;
    std::string m_currentCosmeticItem;
};

}  // namespace Trackmire
