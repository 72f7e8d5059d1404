/*
 * Plays visits to the prize box: keys open boxes, a video gives more keys, and the winnings are
 * paid when the pop-up closes. Visit sets the keys and starts the flow, Open presses boxes by
 * number, and WatchVideo earns another round. Visits, keys and the place in the prize list are
 * stored, so what one visit leaves behind changes the next. The callback also runs when the pop-up
 * does not open.
 */
#include "core/facade/Tarvok.h"
#include "engine/scene/Scenes.h"
#include "gameplay_kit/CatalogueTest.h"
#include "gameplay_kit/prize_box/PopUpPrizeBox.h"
#include "gameplay_kit/prize_box/PrizeBoxCell.h"
#include "gameplay_kit/prize_box/PrizeBoxKeyCell.h"
#include "support/Screenshot.h"

namespace TQGameplay {
namespace {

using testing::ElementsAre;
using testing::Pair;

struct PrizeBox : CatalogueTest {
    PrizeBox() {
        PatchGameplay(R"("prizeBoxSettings": {"enabled": true, "giveKeyEveryX": 3, "prizeOrder": [10, 20, 30, 40, 50],
            "repeatLastXPrizeOrder": 2, "cosmeticUnlockOrder": [4], "forceCosmeticAfterX": 1, "adLocation": "keys",
            "timeBeforeNoThanksAppears": 1900})");
    }

    static PrizeManager& Prizes() { return PrizeManager::Instance(); }

    // Overwrites the stored keys, so the count does not depend on what a test did before. False
    // means that the pop-up was refused.
    bool Visit(int keys = 3) {
        Tarvok::SetInt("prize_box_keys", keys);
        if (!Prizes().TryDoUnlockFlow([this] { ++m_callbacks; })) return false;
        int number = 0;
        // Gives the cells distinct names, which Press needs to find a particular box.
        for (auto* cell : Engine::Scenes::Get().FindComponents<PrizeBoxCell>())
            cell->Object().SetName(fmt::format("Box{}", number++));
        RunFor(0.4s);
        return true;
    }
    // Waits before each press until one pop-up is left, because a cosmetic opens a second one on
    // top of the boxes. A failed assertion leaves just this helper, and the test goes on.
    void Open(std::initializer_list<int> boxes) {
        for (const int box : boxes) {
            ASSERT_TRUE(RunUntil([] { return PopUpPrizeBox::NumPopupsActive() == 1; }));
            Press(fmt::format("Box{}", box));
        }
    }
    void WatchVideo() {
        PressAtLeisure("MoreKeysButton");
        RunFor(1s);
        m_ads->EndVideo(VideoResult::Finished);
    }

    int m_callbacks = 0;
};

TEST_F(PrizeBox, LevelsGiveKeysAndPrizesRepeatAndGrow) {
    PatchGameplay(R"("prizeBoxSettings": {"prizeOrder": [5, 7, 20, 40], "prizeOrderScalar": 0.5})");
    StartCatalogue();
    // Every third level gives a key, but level 0 does not, although it divides by 3.
    for (int level = 0; level <= 8; ++level) EXPECT_EQ(Prizes().TryGiveKey(level), level == 3 || level == 6) << level;
    EXPECT_EQ(Prizes().GetKeyCount(), 2);
    EXPECT_FALSE(Visit(2));
    EXPECT_EQ(m_callbacks, 1);

    // The factor is 0.5 on the first visit, and halves go to the even number: 2.5 becomes 2 and
    // 3.5 becomes 4. After the list ends, its last two prizes repeat until there are nine.
    EXPECT_THAT(Prizes().GetNextUnlocks(), ElementsAre(2, 4, 10, 20, 10, 20, 10, 20, 10));
    Tarvok::SetInt("visits_to_prize_box_screen", 1);
    Tarvok::SetInt("prize_box_current_index", 1);
    // On the second visit the factor is 1, and the stored index skips the first prize.
    EXPECT_THAT(Prizes().GetNextUnlocks(), ElementsAre(7, 20, 40, 20, 40, 20, 40, 20, 40));
}

TEST_F(PrizeBox, AShortVisitPaysOnceAndForcesTheNextOnesCosmetic) {
    StartCatalogue();
    // Five keys still open no more than three boxes, and none are left over afterwards.
    ASSERT_TRUE(Visit(5));
    // While a visit is open, a second one is refused without running its callback.
    EXPECT_FALSE(Prizes().TryDoUnlockFlow([] { FAIL(); }));
    Testing::Snapshot("prize_box_closed");
    Open({8, 8, 4, 0, 1});  // an open box takes no key, and the last press has none
    PressBack();
    EXPECT_FALSE(IsShowing("MoreKeysButton"));
    ASSERT_TRUE(RunUntil([] { return IsShowing("MoreKeysButton"); }));
    EXPECT_EQ(TextOf("Box0/Amount"), "30");
    RunFor(0.8s);
    EXPECT_FALSE(IsShowing("CloseButton"));
    RunFor(0.3s);
    Testing::Snapshot("prize_box_offer");
    EXPECT_EQ(Money(), 0);

    Press("CloseButton");
    PopUpPrizeBox& closing = *Engine::Scenes::Get().FindComponents<PopUpPrizeBox>().at(0);
    // The pop-up is already on its way out. Further calls must neither pay again nor ask for a
    // video.
    closing.OnClosePrizePopUpPressed();
    closing.OnMoreKeysPressed();
    EXPECT_EQ(m_ads->RequestsAt("keys"), 0);
    RunFor(1s);
    EXPECT_EQ(Money(), 60);
    EXPECT_EQ(m_callbacks, 1);
    EXPECT_EQ(Prizes().GetKeyCount(), 0);

    ASSERT_TRUE(Visit());
    Open({0, 1, 2});
    WatchVideo();
    // The last visit had no cosmetic, and with forceCosmeticAfterX at 1 this one must give it
    // without reaching the fifth box.
    Open({3, 4, 5});  // the fifth would have held the cosmetic
    PressAtLeisure("CloseButton");
    EXPECT_EQ(Equipped(), "star");
    // Five of the six boxes paid money, at twice the listed amounts: 60 + 2 * 230 = 520.
    EXPECT_EQ(Money(), 60 + 2 * (50 + 40 + 50 + 40 + 50));
    Kill();
    StartCatalogue();
    EXPECT_EQ(Prizes().GetKeyCount(), 0);
    // The default of -1 shows that the 0 was really stored.
    EXPECT_EQ(Tarvok::GetInt("visits_to_prize_box_screen_no_cosmetic", -1), 0);
}

TEST_F(PrizeBox, TwoVideosOpenAllNineAndThePopUpClosesItself) {
    StartCatalogue();
    std::vector<std::pair<bool, int64_t>> closed;
    PopUpPrizeBox::Events::Get().PopUpClosed.Add(
        this, [&](bool cosmetic, int64_t money) { closed.emplace_back(cosmetic, money); });
    ASSERT_TRUE(Visit());
    Open({0, 1, 2});
    WatchVideo();
    Open({3, 4});
    EXPECT_EQ(TextOf("CosmeticName"), "Stars");
    Open({5});
    WatchVideo();
    Open({6, 7});
    RunFor(1s);
    Testing::Snapshot("prize_box_open");
    Open({8});
    RunFor(2.4s);
    // The star was won earlier but is not equipped until the pop-up closes.
    EXPECT_EQ(Equipped(), "base");
    RunFor(1s);
    EXPECT_EQ(Equipped(), "star");
    // Nine prizes would be 10 + 20 + 30 + 40 + 50 + 40 + 50 + 40 + 50 = 330. The cosmetic takes
    // the place of the fifth, so 50 is missing.
    EXPECT_EQ(Money(), 280);
    EXPECT_EQ(m_ads->RequestsAt("keys"), 2);
    EXPECT_THAT(closed, ElementsAre(Pair(true, 280)));
}

struct PrizeBoxWithout : PrizeBox, testing::WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(Orders, PrizeBoxWithout, testing::Values("prizeOrder", "cosmeticUnlockOrder"));

TEST_P(PrizeBoxWithout, DoesNotOpenAndKeepsTheKeys) {
    // Empties one of the two lists per run. The doubled braces come out as single ones after
    // formatting.
    PatchGameplay(fmt::format(R"("prizeBoxSettings": {{"{}": []}})", GetParam()));
    StartCatalogue();
    EXPECT_FALSE(Visit());
    EXPECT_EQ(m_callbacks, 1);
    EXPECT_EQ(Prizes().GetKeyCount(), 3);
}

TEST_F(PrizeBox, AnAwardedKeyCallsBackAfterItsAnimation) {
    StartKit();
    auto& key = Engine::Template("Prefabs/Kit/PrizeBoxKeyCell").InstantiateAs<PrizeBoxKeyCell>();
    key.PlayLockedAnim();
    Step();
    key.PlayRewardedAnim([this] { ++m_callbacks; });
    RunFor(0.3s);
    EXPECT_EQ(m_callbacks, 0);
    RunFor(2s);
    EXPECT_EQ(m_callbacks, 1);
}

}  // namespace
}  // namespace TQGameplay
