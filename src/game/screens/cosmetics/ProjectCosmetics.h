#pragma once

#include "core/scene/MonoSingleton.h"
#include "game/screens/cosmetics/ProjectCosmeticScriptable.h"
#include "game/screens/cosmetics/UnlockManager.h"
#include "settings/blocks/game/MervaneCosmeticSettings.h"

namespace Trackmire {

class NewUnlockScene;

/// The catalogue of hit effects, in the order that the settings had at the start, and the check that offers the next
/// one. An id that the catalogue lacks stands for the default effect, which is null unless a scene has set it.
class ProjectCosmetics final : public TQCore::Utils::MonoSingleton<ProjectCosmetics> {
public:
    using Asset = ProjectCosmeticScriptable::Ptr;
    using Cosmetic = TQGameSettings::GameSettings::GameSettings::MervaneCosmeticSettings::Cosmetic;

    static void Describe(Engine::Fields<ProjectCosmetics>& fields);

    /// Cosmetics are switched on and off together with gems.
    static bool AreCosmeticsEnabled();
    /// The ids that the settings list.
    static std::vector<std::string> GetInGameCosmetics();

    std::string GetDefaultCosmetic() const { return m_defaultUnlock ? m_defaultUnlock->clientID : std::string(); }
    Asset GetCosmeticFromClientID(const std::string& clientID) const;
    Asset GetEquippedCosmetic() const { return GetCosmeticFromClientID(m_cosmeticManager.GetCurrentCosmetic()); }
    Engine::Template GetVFXForCurrentCosmetic() const;
    std::shared_ptr<const Engine::Sprite> GetDisplayImageForCurrentCosmetic() const;

    int NumberOfUnlockedCosmetics() const { return m_cosmeticManager.NumberOfCosmeticsUnlocked(); }
    /// Not counting the default, and at least 1.
    int NumberOfCosmeticsInProject() const { return std::max(static_cast<int>(m_allCosmetics.size()) - 1, 1); }
    std::vector<Asset> GetAllCosmeticsInGame(bool onlyIncludeUnlocked) const;
    /// The equipped effect's place in that list, or -1.
    int GetIndexBasedOnCurrentUnlock(bool onlyIncludeUnlocked) const;
    std::string ClientIDFromUnlockedIndex(int index, bool onlyIncludeUnlocked) const;
    void CycleBackwardThroughCosmetics();

    /// Every few calls, shows the first effect that `gems` can pay for and returns it. `closedCallBack` runs when that
    /// pop-up is gone, or inside this call when there is none.
    Asset TryGetNextUnlock(int gems, Engine::Action closedCallBack);
    void UnlockCosmetic(const Cosmetic& cosmetic) { m_cosmeticManager.UnlockItemWithClientID(cosmetic.clientID, true); }
    void SkipCosmetic(const Cosmetic& cosmetic) { m_cosmeticManager.SkipWithClientID(cosmetic.clientID); }
    NewUnlockScene& SpawnNewUnlock() const;

    UnlockManager& CosmeticManager() { return m_cosmeticManager; }

private:
    void Init() override;
    /// Counts one game, and tells whether it is time to look for a new effect.
    static bool IsUnlockDue();
    std::optional<Cosmetic> FindOffer(int gems) const;
    Asset Offer(const Cosmetic& cosmetic, Engine::Action closedCallBack);

    Asset m_defaultUnlock;
    std::vector<Asset> m_allCosmetics;
    Engine::Template m_newUnlock;
    UnlockManager m_cosmeticManager;
};

}  // namespace Trackmire
