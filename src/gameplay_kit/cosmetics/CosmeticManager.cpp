/*
 * Keeps the catalogue of cosmetics and answers which are equipped, unlocked, skipped or next. The
 * catalogue is put in the settings' order on the first frame and again at each settings update.
 * Ids and assets are matched here, while `m_cosmeticManager` holds and saves the lists of ids.
 * Unlocks and skips pass an id check, go to that manager, and end in `CheckSeenCosmetics`, which
 * may bring skipped items back.
 */
#include "gameplay_kit/cosmetics/CosmeticManager.h"

#include <algorithm>

#include "core/events/GameSettingsEvents.h"
#include "core/facade/Tarvok.h"
#include "gameplay_kit/BucketGameplaySubmodule.h"
#include "gameplay_kit/prize_box/PrizeManager.h"
#include "gameplay_kit/progress_reward/ProgressRewardManager.h"
#include "platform/diagnostics/Log.h"
#include "settings/Settings.h"
#include "settings/blocks/game/CosmeticSettings.h"

namespace TQGameplay {

using OrderEntry = Settings::GameSettings::CosmeticSettings::OrderableClientID;

REGISTER_COMPONENT(CosmeticManager);

void CosmeticManager::Describe(Engine::Fields<CosmeticManager>& fields) {
    fields.Field("subKey", &CosmeticManager::m_subKey)
        .Field("cosmetics", &CosmeticManager::m_cosmetics)
        .Field("defaultCosmetic", &CosmeticManager::m_defaultCosmetic)
        .Operation("CycleForwardsThroughCosmetics", &CosmeticManager::CycleForwardsThroughCosmetics)
        .Operation("CycleBackwardThroughCosmetics", &CosmeticManager::CycleBackwardThroughCosmetics);
}

void CosmeticManager::Init() {
    // Later code reads `clientID` through each entry without a null test.
    std::erase(m_cosmetics, nullptr);
    Settings::Blocks::GameSettingsEvents::Get().GameSettingsUpdated.Add(this, &CosmeticManager::OrderCatalogue);
}

void CosmeticManager::OnFirstFrame() {
    OrderCatalogue();
    // Without a default the saved state is not loaded, as a fresh save needs that id for its first
    // unlock.
    if (!m_defaultCosmetic)
        return Platform::Log::Error("CosmeticManager needs a default cosmetic: place it in a scene");
    m_cosmeticManager.ConfigureSystem(m_defaultCosmetic->clientID, m_subKey);
}

void CosmeticManager::OrderCatalogue() {
    const auto settings = Settings::KitCosmetics();
    auto& order = settings->cosmeticOrder;
    // No order in the settings leaves the catalogue whole, in the order it has.
    if (order.empty()) return;
    // In the document itself, for those who read the order later.
    std::ranges::stable_sort(order, [](const OrderEntry& a, const OrderEntry& b) { return a.CompareTo(b) < 0; });

    Cosmetics ordered;
    // The order {c, a, x} turns the catalogue {a, b, c} into {c, a}: x has no asset and b is not
    // listed. Since the result replaces the catalogue, a later update can't find b again.
    for (const OrderEntry& entry : order) {
        std::ranges::copy_if(m_cosmetics, std::back_inserter(ordered),
                             [&](const Cosmetic& cosmetic) { return cosmetic->clientID == entry.clientID; });
    }
    m_cosmetics = std::move(ordered);
}

int CosmeticManager::IndexOf(const Cosmetics& cosmetics, const std::string& clientID) {
    const auto found = std::ranges::find(cosmetics, clientID, &CosmeticData::clientID);
    return found == cosmetics.end() ? -1 : static_cast<int>(found - cosmetics.begin());
}

int CosmeticManager::IndexOfEquipped(const Cosmetics& cosmetics) const {
    const Cosmetic equipped = GetEquippedCosmetic();
    // The equipped cosmetic may be the default, standing in for an unknown saved id; null is left
    // only when there is no default either.
    return equipped ? IndexOf(cosmetics, equipped->clientID) : -1;
}

Cosmetic CosmeticManager::GetCosmeticFromClientID(const std::string& clientID) const {
    const int index = IndexOf(m_cosmetics, clientID);
    // Null if the id is unknown and no default is set, so callers test the result.
    return index < 0 ? m_defaultCosmetic : m_cosmetics[static_cast<size_t>(index)];
}

Engine::Template CosmeticManager::GetEquipped() const {
    const Cosmetic equipped = GetEquippedCosmetic();
    return equipped ? equipped->prefab : Engine::Template();
}

CosmeticManager::Cosmetics CosmeticManager::GetAllCosmeticsInGame(bool onlyIncludeUnlocked) const {
    Cosmetics cosmetics = m_cosmetics;
    std::erase_if(cosmetics, [&](const Cosmetic& cosmetic) {
        return onlyIncludeUnlocked && !HasUnlockedCosmetic(cosmetic->clientID);
    });
    return cosmetics;
}

CosmeticManager::Cosmetics CosmeticManager::GetAllSkippableCosmeticsInGame(bool onlyIncludeUnlocked) const {
    Cosmetics cosmetics = m_cosmetics;
    std::erase_if(cosmetics, [&](const Cosmetic& cosmetic) {
        return onlyIncludeUnlocked && !HasUnlockedCosmetic(cosmetic->clientID) &&
               !HasSkippedCosmetic(cosmetic->clientID);
    });
    return cosmetics;
}

std::string CosmeticManager::ClientIDFromUnlockedIndex(int index, bool onlyIncludeUnlocked) const {
    return GetAllCosmeticsInGame(onlyIncludeUnlocked).at(static_cast<size_t>(index))->clientID;
}

std::string CosmeticManager::ClientIDFromUnlockedSkipIndex(int index, bool onlyIncludeUnlocked) const {
    return GetAllSkippableCosmeticsInGame(onlyIncludeUnlocked).at(static_cast<size_t>(index))->clientID;
}

int CosmeticManager::GetIndexBasedOnCurrentEquipped(bool onlyIncludeUnlocked) const {
    return IndexOfEquipped(GetAllCosmeticsInGame(onlyIncludeUnlocked));
}

int CosmeticManager::GetIndexBasedOnSkippableEquipped(bool onlyIncludeUnlocked) const {
    return IndexOfEquipped(GetAllSkippableCosmeticsInGame(onlyIncludeUnlocked));
}

std::string CosmeticManager::IDAfterEquipped(const Cosmetics& cosmetics) const {
    if (cosmetics.empty()) return GetClientIDOfCurrentCosmetic();
    // The -1 for "not in the list" becomes 0 and picks the first entry. Among 3 entries, equipped
    // index 2 gives 3 % 3 = 0, the first again.
    return cosmetics[static_cast<size_t>(IndexOfEquipped(cosmetics) + 1) % cosmetics.size()]->clientID;
}

std::string CosmeticManager::GetPreviousCosmeticID() const {
    Cosmetics unlocked = GetAllCosmeticsInGame(true);
    // The predecessor is the successor in the reversed list: for {a, b, c} with b equipped, {c, b,
    // a} leads from b to a.
    std::ranges::reverse(unlocked);
    return IDAfterEquipped(unlocked);
}

int CosmeticManager::NumberOfCosmetics() const {
    // One is taken off for the default without looking for it: 5 entries give 4, while 1 or 0 give
    // 1.
    return std::max(static_cast<int>(m_cosmetics.size()) - 1, 1);
}

bool CosmeticManager::HasUnlockedAllItemsInCosmeticOrder() const {
    const auto settings = Settings::KitCosmetics();
    // An empty order counts as all unlocked.
    return std::ranges::all_of(settings->cosmeticOrder,
                               [this](const OrderEntry& entry) { return HasUnlockedCosmetic(entry.clientID); });
}

Cosmetic CosmeticManager::GetNextUnlock(bool ignoreAnyItemWithProgress) const {
    const auto& rewards = ProgressRewardManager::Instance();
    // Progress counts only if the caller asks and both the prize box and the progress rewards are
    // enabled.
    const bool mindProgress = ignoreAnyItemWithProgress && PrizeManager::Instance().IsEnabled() && rewards.IsEnabled();
    const auto settings = Settings::KitCosmetics();
    const auto& order = settings->cosmeticOrder;
    // The search starts at a saved index, so entries before it are not offered. An index at or
    // past the end gives null.
    for (auto i = static_cast<size_t>(Tarvok::GetInt(BucketGameplaySubmodule::COSMETIC_UNLOCK_INDEX, 0));
         i < order.size(); ++i) {
        const std::string& id = order[i].clientID;
        if (HasUnlockedCosmetic(id) || (mindProgress && rewards.GetRewardProgressFromClientID(id) > 0)) continue;
        // With a unlocked and b and c skipped, c is returned because it is last. If c were
        // unlocked, the line above would pass over it and the result would be null, though b is
        // only skipped.
        if (!HasSkippedCosmetic(id) || i + 1 == order.size()) return GetCosmeticFromClientID(id);
    }
    return nullptr;
}

void CosmeticManager::UnlockItemWithClientID(const std::string& clientID, bool equip) {
    if (!IsClientIDValid(clientID)) return Platform::Log::Error("{}  is not a valid unlock id", clientID);
    m_cosmeticManager.UnlockItemWithClientID(clientID, equip);
    // Comes after the unlock, which may have added the last unseen item.
    CheckSeenCosmetics();
}

void CosmeticManager::SkipItemWithClientID(const std::string& clientID) {
    if (!IsClientIDValid(clientID)) return Platform::Log::Error("{}  is not a valid client id to skip", clientID);
    m_cosmeticManager.SkipItemWithClientID(clientID);
    CheckSeenCosmetics();
}

void CosmeticManager::CheckSeenCosmetics() {
    // An empty catalogue would otherwise match a count of 0.
    if (m_cosmetics.empty() || m_cosmeticManager.GetSeenCosmeticCount() != std::ssize(m_cosmetics)) return;
    for (const Cosmetic& cosmetic : m_cosmetics) {
        // Needs the skipped list, so it must run before that is cleared. With a and b unlocked and
        // c skipped in a catalogue of three, c leaves the seen list and can be offered again.
        if (HasSkippedCosmetic(cosmetic->clientID)) m_cosmeticManager.RemoveFromSeenCosmetics(cosmetic->clientID);
    }
    // This call also saves the shortened seen list, which `RemoveFromSeenCosmetics` leaves
    // unsaved.
    m_cosmeticManager.ClearSkippedItems();
}

}  // namespace TQGameplay
