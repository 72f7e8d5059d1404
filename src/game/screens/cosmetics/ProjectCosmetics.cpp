/*
 * Builds the list of hit effects from assets and settings, answers queries about the equipped one,
 * and decides when to offer another. Init fills the list and loads the saved state, so the queries
 * depend on it having run. An offer goes from the game count through the search for an affordable
 * effect to a spawned showcase and a pop-up, which takes over the closing callback. Ownership and
 * the equipped id live in the unlock manager, while this class maps ids to assets.
 */
#include "game/screens/cosmetics/ProjectCosmetics.h"

#include "core/facade/Tarvok.h"
#include "game/BucketGameplay.h"
#include "game/screens/cosmetics/NewUnlockScene.h"
#include "game/screens/cosmetics/PopUpEffectUnlock.h"
#include "settings/Settings.h"
#include "settings/blocks/game/GemSettings.h"

namespace Trackmire {

namespace {

// Gives null when no asset has the id, which lets the caller choose between dropping the id and
// falling back to the default.
ProjectCosmetics::Asset Find(const std::vector<ProjectCosmetics::Asset>& assets, const std::string& clientID) {
    const auto found = std::ranges::find(assets, clientID, &ProjectCosmeticScriptable::clientID);
    return found == assets.end() ? nullptr : *found;
}

}  // namespace

REGISTER_COMPONENT(ProjectCosmetics);

void ProjectCosmetics::Describe(Engine::Fields<ProjectCosmetics>& fields) {
    fields.Field("defaultUnlock", &ProjectCosmetics::m_defaultUnlock)
        .Field("allCosmetics", &ProjectCosmetics::m_allCosmetics)
        .Field("newUnlock", &ProjectCosmetics::m_newUnlock);
}

// Rebuilds the list in the order of the settings and drops ids without an asset: shipped A, B, C
// with settings C, X, A leaves C, A.
void ProjectCosmetics::Init() {
    const std::vector<Asset> shipped = std::exchange(m_allCosmetics, {});
    for (const std::string& clientID : GetInGameCosmetics()) {
        if (const Asset asset = Find(shipped, clientID)) m_allCosmetics.push_back(asset);
    }
    m_cosmeticManager.ConfigureSystem(GetDefaultCosmetic());
}

bool ProjectCosmetics::AreCosmeticsEnabled() {
    return Settings::Gems()->gemsEnabled;
}

std::vector<std::string> ProjectCosmetics::GetInGameCosmetics() {
    const auto settings = Settings::Cosmetics();
    std::vector<std::string> clientIDs;
    for (const Cosmetic& cosmetic : settings->cosmetics) clientIDs.push_back(cosmetic.clientID);
    return clientIDs;
}

ProjectCosmetics::Asset ProjectCosmetics::GetCosmeticFromClientID(const std::string& clientID) const {
    const Asset asset = Find(m_allCosmetics, clientID);
    return asset ? asset : m_defaultUnlock;
}

Engine::Template ProjectCosmetics::GetVFXForCurrentCosmetic() const {
    const Asset equipped = GetEquippedCosmetic();
    return equipped ? equipped->vfx : Engine::Template();
}

std::shared_ptr<const Engine::Sprite> ProjectCosmetics::GetDisplayImageForCurrentCosmetic() const {
    const Asset equipped = GetEquippedCosmetic();
    return equipped ? equipped->displayImage : nullptr;
}

// The filter keeps the catalogue's order, not the order of unlocking, so indices into this list
// must not be used on the manager's own list.
std::vector<ProjectCosmetics::Asset> ProjectCosmetics::GetAllCosmeticsInGame(bool onlyIncludeUnlocked) const {
    std::vector<Asset> assets = m_allCosmetics;
    if (onlyIncludeUnlocked) {
        std::erase_if(assets, [&](const Asset& asset) { return !m_cosmeticManager.HasUnlockedItem(asset->clientID); });
    }
    return assets;
}

// Compares asset pointers rather than ids. The result is -1 when the equipped asset is a default
// that the list does not hold.
int ProjectCosmetics::GetIndexBasedOnCurrentUnlock(bool onlyIncludeUnlocked) const {
    const std::vector<Asset> assets = GetAllCosmeticsInGame(onlyIncludeUnlocked);
    const auto equipped = std::ranges::find(assets, GetEquippedCosmetic());
    return equipped == assets.end() ? -1 : static_cast<int>(equipped - assets.begin());
}

std::string ProjectCosmetics::ClientIDFromUnlockedIndex(int index, bool onlyIncludeUnlocked) const {
    return GetAllCosmeticsInGame(onlyIncludeUnlocked).at(static_cast<size_t>(index))->clientID;
}

void ProjectCosmetics::CycleBackwardThroughCosmetics() {
    // The saved ids may include some that the catalogue lacks. With 3 saved and 2 of them in the
    // list, the smaller number, 2, keeps the last index within the list.
    const int owned = std::min(NumberOfUnlockedCosmetics(), static_cast<int>(GetAllCosmeticsInGame(true).size()));
    if (owned == 0) return;
    const int equipped = GetIndexBasedOnCurrentUnlock(true);
    // Index 2 steps to 1, while 0 wraps round to the last. An index of -1 also goes to the last.
    m_cosmeticManager.Equip(ClientIDFromUnlockedIndex(equipped > 0 ? equipped - 1 : owned - 1, true));
}

ProjectCosmetics::Asset ProjectCosmetics::TryGetNextUnlock(int gems, Engine::Action closedCallBack) {
    // The order matters: while cosmetics are off, the game is not counted.
    if (AreCosmeticsEnabled() && IsUnlockDue()) {
        if (const auto offer = FindOffer(gems)) return Offer(*offer, std::move(closedCallBack));
    }
    Engine::CallOnce(closedCallBack);
    return nullptr;
}

// With 3 games between unlocks, the stored count goes 1, 2, and the third call is due and stores
// 0. That reset happens even if no effect turns out to be affordable, so the wait begins again.
bool ProjectCosmetics::IsUnlockDue() {
    const auto settings = Settings::Cosmetics();
    const int count = Tarvok::GetInt(BucketGameplay::GAMES_BETWEEN_UNLOCKS, 0) + 1;
    const bool due = count >= settings->gamesBetweenUnlocks && !settings->cosmetics.empty();
    Tarvok::SetInt(BucketGameplay::GAMES_BETWEEN_UNLOCKS, due ? 0 : count);
    return due;
}

std::optional<ProjectCosmetics::Cosmetic> ProjectCosmetics::FindOffer(int gems) const {
    const auto settings = Settings::Cosmetics();
    for (const Cosmetic& cosmetic : settings->cosmetics) {
        // A skip counts only in video mode; otherwise a skipped effect can still be offered.
        const bool turnedDown = settings->useRewardAdForCosmetic && m_cosmeticManager.HasSkippedItem(cosmetic.clientID);
        if (cosmetic.cost <= gems && !turnedDown && !m_cosmeticManager.HasUnlockedItem(cosmetic.clientID))
            return cosmetic;
    }
    return std::nullopt;
}

ProjectCosmetics::Asset ProjectCosmetics::Offer(const Cosmetic& cosmetic, Engine::Action closedCallBack) {
    const bool useRewardAd = Settings::Cosmetics()->useRewardAdForCosmetic;
    // Without a video the effect is owned and equipped before the pop-up appears, and the pop-up
    // then charges its price.
    if (!useRewardAd) UnlockCosmetic(cosmetic);

    const Asset asset = GetCosmeticFromClientID(cosmetic.clientID);
    NewUnlockScene& showcase = SpawnNewUnlock();
    showcase.Config(*asset);
    const Engine::Handle popUp = TQCore::UI::PopUpBase::ShowPopup<PopUpEffectUnlock>(PopUpEffectUnlock::TEMPLATE_PATH);
    popUp->Config(showcase.Object(), cosmetic, asset, std::move(closedCallBack), useRewardAd);
    return asset;
}

NewUnlockScene& ProjectCosmetics::SpawnNewUnlock() const {
    return *Engine::Handle(
        m_newUnlock.Instantiate(NewUnlockScene::SPAWN_POS, Engine::NO_ROTATION).GetComponent<NewUnlockScene>());
}

}  // namespace Trackmire
