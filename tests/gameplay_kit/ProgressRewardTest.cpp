/*
 * Completes levels and watches the gauge that fills towards the next cosmetic. StartAt sets the
 * star's progress, CompleteLevel adds the increase for a level and collects the flow's results,
 * and the tests then wait, claim or decline. A gauge that is not full closes by itself, while a
 * full one is claimed with a video, declined, or awarded directly if videos are off.
 */
#include "core/facade/Tarvok.h"
#include "engine/scene/Scenes.h"
#include "gameplay_kit/CatalogueTest.h"
#include "gameplay_kit/progress_reward/PopUpProgressReward.h"
#include "support/Screenshot.h"

namespace TQGameplay {
namespace {

using enum ProgressRewardManager::Result;
using testing::ElementsAre;
using testing::IsEmpty;

struct ProgressReward : CatalogueTest {
    ProgressReward() {
        PatchGameplay(R"("progressRewardSettings": {"isEnabled": true, "progressTowardsRewardDefault": 20,
            "progressTowardsRewardOverride": [10, -1, 0], "fillLerpTime": 500, "useRewardAd": true,
            "adLocation": "claim", "timeBeforeNoThanksShown": 1500})");
    }

    static ProgressRewardManager& Rewards() { return ProgressRewardManager::Instance(); }
    static float Progress(const char* id) { return Rewards().GetRewardProgressFromClientID(id); }

    void StartAt(float percent) {
        StartCatalogue();
        Rewards().SetNewProgressForClientID("star", percent);
    }
    void CompleteLevel() {
        // Level 7 is beyond the override list, so it brings the default increase. The results are
        // kept in the fixture and outlast a restart of the app.
        Rewards().TryDoUnlockFlow(7, [this](auto result) { m_results.push_back(result); });
    }

    std::vector<ProgressRewardManager::Result> m_results;
};

TEST_F(ProgressReward, AGaugeThatIsNotFullIsSavedAndClosesByItself) {
    StartAt(70);
    // Levels outside the list, here -1 and 3, get the default of 20, and so does the entry of -1
    // at level 1. The 0 at level 2 is a real value and gives nothing.
    for (const auto& [level, increase] : {std::pair{-1, 20}, {0, 10}, {1, 20}, {2, 0}, {3, 20}}) {
        EXPECT_EQ(Rewards().GetRewardIncreaseForLevel(level), increase) << level;
    }
    CompleteLevel();
    // The second call comes while the pop-up is open and is dropped. Progress ends at 90 and there
    // is a single result.
    CompleteLevel();
    EXPECT_EQ(TextOf("Percent"), "70%");
    RunFor(0.75s);
    Testing::Snapshot("progress_filling");
    // The gauge is on its way from 70 to 90 at this moment, so a number near the middle is
    // expected.
    EXPECT_THAT(std::stoi(TextOf("Percent")), testing::AllOf(testing::Gt(75), testing::Lt(85)));
    RunFor(2s);
    EXPECT_EQ(Progress("star"), 90);
    EXPECT_THAT(m_results, IsEmpty());
    RunFor(1s);
    EXPECT_THAT(m_results, ElementsAre(RewardInProgress));
    EXPECT_FALSE(PopUpProgressReward::IsShowing());
}

TEST_F(ProgressReward, AFullGaugeIsClaimedByAFinishedVideo) {
    StartAt(90);
    CompleteLevel();
    PressAtLeisure("ClaimButton");
    // 90 + 20 stops at 100.
    EXPECT_EQ(Progress("star"), 100);
    EXPECT_FALSE(IsShowing("NoThanksButton"));
    // A skipped video awards nothing and reports no result. The button has to work again
    // afterwards.
    m_ads->EndVideo(VideoResult::Skipped);
    RunFor(1s);
    Testing::Snapshot("progress_full");
    EXPECT_GE(HapticPulses(), 15);
    EXPECT_EQ(Equipped(), "base");

    PressAtLeisure("ClaimButton");
    m_ads->EndVideo(VideoResult::Finished);
    EXPECT_EQ(m_ads->RequestsAt("claim"), 2);
    EXPECT_EQ(Equipped(), "star");
    EXPECT_THAT(m_results, ElementsAre(AdRewardShown));
}

TEST_F(ProgressReward, AVideoThatOutlastsThePopUpStillUnlocks) {
    StartAt(90);
    CompleteLevel();
    PressAtLeisure("ClaimButton");
    // The pop-up is gone before the video ends, so the unlock must not depend on it.
    Engine::Scenes::Get().FindComponents<PopUpProgressReward>().at(0)->Object().DestroyImmediately();
    m_ads->EndVideo(VideoResult::Finished);
    EXPECT_EQ(Equipped(), "star");
}

TEST_F(ProgressReward, ADeclinedCosmeticIsSkippedAndStartsAgain) {
    StartAt(90);
    CompleteLevel();
    PressAtLeisure("NoThanksButton");
    EXPECT_THAT(m_results, ElementsAre(RewardRejected));
    EXPECT_TRUE(Catalogue().HasSkippedCosmetic("star"));
    // Declining also clears the progress, so the star starts from zero when it is offered again.
    EXPECT_EQ(Progress("star"), 0);
}

TEST_F(ProgressReward, AnUnclaimedOneIsForfeitedAndTheNextFillsEvenWithoutAFillTime) {
    PatchGameplay(
        R"("progressRewardSettings": {"fillLerpTime": 0, "useRewardAd": false, "progressTowardsRewardDefault": 100})");
    // The star is already full but was never claimed. It loses its progress and stays locked, and
    // the level's 100 goes to the crown.
    StartAt(100);
    CompleteLevel();
    RunFor(2s);
    EXPECT_EQ(Progress("star"), 0);
    EXPECT_FALSE(Catalogue().HasUnlockedCosmetic("star"));
    EXPECT_EQ(Equipped(), "crown");
    // The result is the same as after a video, although none was shown.
    EXPECT_THAT(m_results, ElementsAre(AdRewardShown));
}

TEST_F(ProgressReward, NothingIsShownWithNothingToEarnOrWhenSwitchedOff) {
    StartAt(0);
    // The order has three entries, so index 3 is past its end and there is nothing left to earn.
    Tarvok::SetInt("cosmetic_unlock_index", 3);
    CompleteLevel();
    EXPECT_FALSE(IsShowing("PopUpProgressReward"));
    Step();
    EXPECT_FALSE(PopUpProgressReward::IsTherePopupActive());
    Tarvok::SetInt("cosmetic_unlock_index", 0);

    Quit();
    PatchGameplay(R"("progressRewardSettings": {"isEnabled": false})");
    AdvanceClock(1h);
    StartCatalogue();
    CompleteLevel();
    // Both flows report at once that no pop-up was shown, the first for lack of a cosmetic and the
    // second because the feature is off.
    EXPECT_THAT(m_results, ElementsAre(PopupNotShown, PopupNotShown));
}

}  // namespace
}  // namespace TQGameplay
