#pragma once

#include <string>
#include <vector>

#include "core/scene/MonoSingleton.h"
#include "gameplay_kit/cosmetics/CosmeticData.h"
#include "gameplay_kit/cosmetics/UnlockManager.h"

namespace TQGameplay {

/// The kit's catalogue of cosmetics, in the settings' order. What that order leaves out is dropped for the rest of the
/// run. Place it in a scene: it is ready after its first frame.
class CosmeticManager final : public TQCore::Utils::MonoSingleton<CosmeticManager> {
public:
    using Cosmetics = std::vector<Cosmetic>;

    static void Describe(Engine::Fields<CosmeticManager>& fields);

    /// The default cosmetic for an unknown id.
    Cosmetic GetCosmeticFromClientID(const std::string& clientID) const;
    bool IsClientIDValid(const std::string& clientID) const {
        return !clientID.empty() && IndexOf(m_cosmetics, clientID) >= 0;
    }
    Cosmetic GetEquippedCosmetic() const { return GetCosmeticFromClientID(GetClientIDOfCurrentCosmetic()); }
    Engine::Template GetEquipped() const;
    std::string GetClientIDOfCurrentCosmetic() const { return m_cosmeticManager.GetCurrentCosmetic(); }

    /// The "skippable" forms count a skipped cosmetic as unlocked. An index outside its list throws.
    Cosmetics GetAllCosmeticsInGame(bool onlyIncludeUnlocked) const;
    Cosmetics GetAllSkippableCosmeticsInGame(bool onlyIncludeUnlocked) const;
    std::string ClientIDFromUnlockedIndex(int index, bool onlyIncludeUnlocked) const;
    std::string ClientIDFromUnlockedSkipIndex(int index, bool onlyIncludeUnlocked) const;
    /// -1 when the equipped one is not in the list.
    int GetIndexBasedOnCurrentEquipped(bool onlyIncludeUnlocked) const;
    int GetIndexBasedOnSkippableEquipped(bool onlyIncludeUnlocked) const;

    /// The neighbours of the equipped one, wrapping round. With nothing to choose from, the equipped one itself.
    std::string GetNextCosmeticID() const { return IDAfterEquipped(GetAllCosmeticsInGame(true)); }
    std::string GetPreviousCosmeticID() const;
    std::string GetNextSkippableCosmeticID() const { return IDAfterEquipped(GetAllSkippableCosmeticsInGame(true)); }
    Cosmetic GetNextCosmetic() const { return GetCosmeticFromClientID(GetNextCosmeticID()); }
    /// Unlike the id above, this passes over skipped ones.
    Cosmetic GetNextSkippableCosmetic() const { return GetNextCosmetic(); }

    int NumberOfUnlocks() const { return m_cosmeticManager.NumberOfCosmeticsUnlocked(); }
    /// Without the default; at least 1.
    int NumberOfCosmetics() const;
    bool HasUnlockedCosmetic(const std::string& clientID) const { return m_cosmeticManager.HasUnlockedItem(clientID); }
    bool HasSkippedCosmetic(const std::string& clientID) const { return m_cosmeticManager.HasSkippedItem(clientID); }
    bool HasUnlockedAllItemsInCosmeticOrder() const;

    /// The first of the order that is neither unlocked nor skipped; else the last of the order, if that is only
    /// skipped; else null. The flag keeps the prize box from giving what the progress reward is filling.
    Cosmetic GetNextUnlock(bool ignoreAnyItemWithProgress) const;

    void EquipCosmetic(const std::string& clientID) { m_cosmeticManager.Equip(clientID); }
    void CycleForwardsThroughCosmetics() { EquipCosmetic(GetNextCosmeticID()); }
    void CycleBackwardThroughCosmetics() { EquipCosmetic(GetPreviousCosmeticID()); }
    void UnlockItemWithClientID(const std::string& clientID, bool equip);
    void SkipItemWithClientID(const std::string& clientID);
    /// Puts the skipped ones on offer again once as many have been seen as the catalogue holds.
    void CheckSeenCosmetics();

private:
    void Init() override;
    void OnFirstFrame() override;
    void OrderCatalogue();

    static int IndexOf(const Cosmetics& cosmetics, const std::string& clientID);
    int IndexOfEquipped(const Cosmetics& cosmetics) const;
    std::string IDAfterEquipped(const Cosmetics& cosmetics) const;

    std::string m_subKey;
    Cosmetics m_cosmetics;
    Cosmetic m_defaultCosmetic;
    UnlockManager m_cosmeticManager;
};

}  // namespace TQGameplay
