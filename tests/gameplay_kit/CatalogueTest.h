/*
 * Gives the cosmetics, prize box and progress tests a common catalogue of four entries and short
 * ways to ask about it. The constructor patches the order into the settings, derived fixtures and
 * tests may patch more, and StartCatalogue then starts the kit and spawns the manager.
 */
#pragma once

#include "gameplay_kit/cosmetics/CosmeticManager.h"
#include "support/GameplayKitTest.h"

namespace TQGameplay {

/// A catalogue that the settings order as "base", "star", "crown". They leave "heart" out.
class CatalogueTest : public Testing::GameplayKitTest {
protected:
    CatalogueTest() {
        PatchGameplay(R"("cosmeticSettings": {"cosmeticOrder": [
            {"clientID": "crown", "order": 3}, {"clientID": "base", "order": 1}, {"clientID": "star", "order": 2}]})");
    }

    // Takes the inner members of "gameplaySettings" without their outer braces. Later patches are
    // laid over earlier ones, so members they do not name keep their values.
    void PatchGameplay(const std::string& members) { PatchSettings(R"({"gameplaySettings": {)" + members + "}}"); }

    void StartCatalogue() {
        StartKit();
        // Must exist before the spawn, which refers to it by name both as the default and as a
        // list entry.
        Define("Base", R"({"clientID": "base", "displayImage": "UI/Icons/Shield", "prefab": "UI/Label"})");
        Spawn(R"({"components": {"CosmeticManager": {"subKey": "hats", "defaultCosmetic": "Base", "cosmetics": [
            {"clientID": "heart"},
            {"clientID": "crown", "localKey": "Cosmetic.Money", "displayImage": "UI/Icons/Crown"},
            {"clientID": "star", "localKey": "Cosmetic.Stars", "displayImage": "UI/Icons/Star"},
            "Base"]}}})");
        Step();
    }

    static CosmeticManager& Catalogue() { return CosmeticManager::Instance(); }
    static std::string Equipped() { return Catalogue().GetClientIDOfCurrentCosmetic(); }
    static std::string NextUnlock(bool ignoreProgress = false) {
        const Cosmetic next = Catalogue().GetNextUnlock(ignoreProgress);
        return next ? next->clientID : "none";
    }
};

}  // namespace TQGameplay
