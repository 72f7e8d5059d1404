#pragma once

#include <string>
#include <vector>

#include "engine/scene/lifetime/AppState.h"
#include "engine/scene/lifetime/Event.h"

namespace TQGameplay {

/// Which of the kit's cosmetics are unlocked, skipped and seen, and which is equipped. Changes go to storage at once.
class UnlockManager {
public:
    /// Each carries the client id.
    struct Events : Engine::AppState<Events> {
        Engine::Event<const std::string&> CosmeticEquipped;
        Engine::Event<const std::string&> CosmeticUnlocked;
        Engine::Event<const std::string&> CosmeticSkipped;
    };
    static void SendCosmeticEquippedEvent(const std::string& clientID) {
        Events::Get().CosmeticEquipped.Raise(clientID);
    }
    static void SendCosmeticUnlockedEvent(const std::string& clientID) {
        Events::Get().CosmeticUnlocked.Raise(clientID);
    }
    static void SendCosmeticSkippedEvent(const std::string& clientID) { Events::Get().CosmeticSkipped.Raise(clientID); }

    /// Loads what is saved under `subKey`. On the first run the default is unlocked and equipped.
    void ConfigureSystem(const std::string& defaultCosmetic, std::string subKey);
    void Save() const;

    void UnlockItemWithClientID(const std::string& clientID, bool equip);
    /// Does nothing for an id that is not unlocked.
    void Equip(const std::string& clientID);
    /// The id stays equipped, if it is.
    void RemoveUnlock(const std::string& clientID);
    /// Every skip is listed, also a repeated one. An unlocked id cannot be skipped.
    void SkipItemWithClientID(const std::string& clientID);
    void ClearSkippedItems();
    /// Removes one occurrence. It is saved with the next change.
    void RemoveFromSeenCosmetics(const std::string& clientID);

    bool HasUnlockedItem(const std::string& clientID) const;
    bool HasSkippedItem(const std::string& clientID) const;
    int NumberOfCosmeticsUnlocked() const { return static_cast<int>(m_unlockedItems.size()); }
    int NumberOfCosmeticsSkipped() const { return static_cast<int>(m_skippedItems.size()); }
    int GetSeenCosmeticCount() const { return static_cast<int>(m_seenCosmetics.size()); }
    const std::string& GetCurrentCosmetic() const { return m_currentCosmeticItem; }
    const std::vector<std::string>& GetUnlockedItems() const { return m_unlockedItems; }

private:
    std::string m_subKey;
    std::vector<std::string> m_unlockedItems;
    std::vector<std::string> m_skippedItems;
    std::vector<std::string> m_seenCosmetics;
    std::string m_currentCosmeticItem;
};

}  // namespace TQGameplay
