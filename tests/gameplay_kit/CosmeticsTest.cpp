/*
 * Follows cosmetics from the settings' order through unlocking, equipping and skipping to the
 * pop-up that awards them. The catalogue is cut down to the entries the settings name, and the
 * same order decides what is offered next. Changes go to storage as they happen, so some tests end
 * the app abruptly or read the stored lists directly. An id that is not in the catalogue leads to
 * the default cosmetic.
 */
#include "core/events/GameSettingsEvents.h"
#include "core/facade/Tarvok.h"
#include "gameplay_kit/CatalogueTest.h"
#include "gameplay_kit/cosmetics/PopUpCosmeticUnlock.h"
#include "gameplay_kit/progress_reward/ProgressRewardManager.h"
#include "settings/Settings.h"
#include "settings/blocks/game/CosmeticSettings.h"
#include "support/Screenshot.h"

namespace TQGameplay {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct KitCosmetics : CatalogueTest {
    static std::vector<std::string> All() {
        std::vector<std::string> ids;
        for (const Cosmetic& cosmetic : Catalogue().GetAllCosmeticsInGame(false)) ids.push_back(cosmetic->clientID);
        return ids;
    }
};

TEST_F(KitCosmetics, TheSettingsOrderTheCatalogueAndItOnlyShrinks) {
    StartCatalogue();
    EXPECT_THAT(All(), ElementsAre("base", "star", "crown"));
    EXPECT_EQ(Catalogue().GetCosmeticFromClientID("heart")->clientID, "base");
    // An id outside the catalogue is logged and unlocks nothing, so "base" remains the one
    // unlocked item.
    Catalogue().UnlockItemWithClientID("heart", true);
    Catalogue().SkipItemWithClientID("");
    EXPECT_THAT(m_log.TakeErrors(), ElementsAre(HasSubstr("heart  is not a valid unlock id"),
                                                HasSubstr("  is not a valid client id to skip")));
    EXPECT_EQ(Catalogue().NumberOfUnlocks(), 1);

    auto& order = Settings::KitCosmetics()->cosmeticOrder;
    // The start has sorted this list in place, so the entries are base, star and crown by now.
    // Star's place goes to heart, which was dropped at the start and does not come back. Crown
    // moves to the front with order 0.
    order[1].clientID = "heart";
    order[2].order = 0;
    // The catalogue takes up the changed order when this event is sent.
    Settings::Blocks::GameSettingsEvents::SendGameSettingsUpdatedEvent();
    EXPECT_THAT(All(), ElementsAre("crown", "base"));
}

TEST_F(KitCosmetics, WithoutAnOrderTheCatalogueStaysAndNothingIsOnOffer) {
    PatchGameplay(R"("cosmeticSettings": null)");
    StartCatalogue();
    // With no order in the settings, the entries keep the sequence in which the manager was given
    // them, heart included.
    EXPECT_THAT(All(), ElementsAre("heart", "crown", "star", "base"));
    EXPECT_EQ(NextUnlock(), "none");
    EXPECT_TRUE(Catalogue().HasUnlockedAllItemsInCosmeticOrder());
}

TEST_F(KitCosmetics, ChangesSurviveACrashAndCyclingWrapsRoundTheUnlocked) {
    StartCatalogue();
    EXPECT_EQ(Catalogue().GetEquipped().Path(), "UI/Label");
    // Crown is still locked, so the call leaves the equipped item alone.
    Catalogue().EquipCosmetic("crown");
    EXPECT_EQ(Equipped(), "base");
    // The second argument also equips the item. With false, as for the star below, it is merely
    // unlocked.
    Catalogue().UnlockItemWithClientID("crown", true);
    Kill();

    StartCatalogue();
    EXPECT_THAT(Tarvok::GetList<std::string>("unlocked_items", "hats"), ElementsAre("base", "crown"));
    EXPECT_EQ(Equipped(), "crown");
    // The index counts within the unlocked items, base and crown. In the whole catalogue crown
    // would be at 2.
    EXPECT_EQ(Catalogue().GetIndexBasedOnCurrentEquipped(true), 1);
    Catalogue().CycleForwardsThroughCosmetics();
    EXPECT_EQ(Equipped(), "base");
    Catalogue().UnlockItemWithClientID("star", false);
    EXPECT_EQ(Catalogue().GetNextCosmeticID(), "star");
    // Base comes first in the order, so the one before it is the last, crown.
    EXPECT_EQ(Catalogue().GetPreviousCosmeticID(), "crown");
}

TEST_F(KitCosmetics, SkippedOnesComeBackOnceAllHaveBeenSeen) {
    StartCatalogue();
    Catalogue().SkipItemWithClientID("star");
    EXPECT_EQ(NextUnlock(), "crown");
    EXPECT_EQ(Catalogue().GetNextSkippableCosmeticID(), "star");
    EXPECT_EQ(Catalogue().GetNextSkippableCosmetic()->clientID, "base");

    // Now nothing unseen is left. The list of seen ones falls back to base, and the offers begin
    // again with the star.
    Catalogue().SkipItemWithClientID("crown");
    EXPECT_EQ(NextUnlock(), "star");
    EXPECT_THAT(Tarvok::GetList<std::string>("seen_cosmetics", "hats"), ElementsAre("base"));
}

TEST_F(KitCosmetics, WhatIsInProgressIsPassedOverAndOnlyTheLastSkippedOneIsAFallback) {
    PatchGameplay(R"("prizeBoxSettings": {"enabled": true}, "progressRewardSettings": {"isEnabled": true})");
    StartCatalogue();
    ProgressRewardManager::Instance().SetNewProgressForClientID("star", 10);
    Catalogue().SkipItemWithClientID("crown");
    EXPECT_EQ(NextUnlock(false), "star");
    // With true, the star is passed over because it has progress. That leaves the skipped crown,
    // which is offered until it has progress as well.
    EXPECT_EQ(NextUnlock(true), "crown");
    ProgressRewardManager::Instance().SetNewProgressForClientID("crown", 10);
    EXPECT_EQ(NextUnlock(true), "none");
}

TEST_F(KitCosmetics, ThePopUpAwardsEitherWayButCallsBackOnlyWhenItClosesItself) {
    StartCatalogue();
    int calls = 0;
    const auto present = [&](const char* id) {
        PopUpCosmeticUnlock::ShowPopup<PopUpCosmeticUnlock>(PopUpCosmeticUnlock::PREFAB_NAME)
            ->Config(Catalogue().GetCosmeticFromClientID(id), [&] { ++calls; },
                     {.autoClose = true, .awardOnClose = true});
        // Stops shortly before the pop-up closes itself, so the checks that follow still find it
        // open.
        RunFor(1.9s);
    };
    present("star");
    Testing::Snapshot("cosmetic_unlock");
    EXPECT_EQ(TextOf("CosmeticName"), "Stars");
    // The back button must not close the pop-up. The award and the callback come when its own time
    // is up.
    PressBack();
    EXPECT_EQ(Equipped(), "base");
    RunFor(1s);
    EXPECT_EQ(Equipped(), "star");
    EXPECT_EQ(calls, 1);

    present("crown");
    Press("CloseButton");
    RunFor(1s);
    EXPECT_EQ(Equipped(), "crown");
    // Closing by hand still awards the crown, but the callback is not run a second time.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(PopUpCosmeticUnlock::IsTherePopupActive());
}

}  // namespace
}  // namespace TQGameplay
