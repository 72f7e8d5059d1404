/*
 * Checks when a promotion location may show an ad and which of its ads comes next. The tests
 * describe a catalogue with AddLocation and AddAd, and a later Boot or Restart brings it into the
 * game. The rules are then read through At or through the calls a game screen would make on
 * Display. Counts, rotation and cached rules outlive a boot, so the order of boots within a test
 * matters.
 */
#include "crosspromotion/locations/LocationTest.h"

namespace TQCrossPromotion::CrossPromotion {
namespace {

using testing::ElementsAre;
using LocationRules = LocationTest;

TEST_F(LocationRules, AFreshAnswerReplacesTheAdsButNotTheRulesOfTheCachedOne) {
    AddLocation("Feature", R"("coolDown": 1, "adsBetween": 2.5, "timeBefore": null)");
    AddLocation("Settings Popup");
    AddAd("Feature", "a");
    AddAd("Settings Popup", "b");
    AddAd("Nowhere", "c");
    Boot();
    EXPECT_EQ(At("Nowhere"), nullptr);
    EXPECT_EQ(At("Feature")->GetIntParam("adsBetween"), 0) << "not an integer";
    EXPECT_EQ(At("Feature")->GetIntParam("timeBefore"), 0);

    m_ads.clear();
    AddLocation("Feature", R"("coolDown": 2)");
    AddAd("Feature", "z");
    AddAd("Feature", "y");
    Restart();
    // Straight after the restart the cached catalogue still applies, with ad b for this popup.
    // Within the next 3 seconds the new answer arrives, and it has no ad for it.
    EXPECT_TRUE(At("Settings Popup")->CanShow());
    RunFor(3s);
    EXPECT_FALSE(At("Settings Popup")->CanShow());
    EXPECT_EQ(At("Feature")->AdsCount(), 2);
    EXPECT_EQ(At("Feature")->GetIntParam("coolDown"), 1);
    At("Feature")->UpdateAd();
    EXPECT_EQ(At("Feature")->GetAd()->name, "z");
}

TEST_F(LocationRules, TheRotationIsSavedAndRestartsWithANewListOrANewDay) {
    AddLocation("Daily", "", R"("daily_reset": true)");
    AddLocation("Once");
    AddLocation("Loop", R"("loopList": true)");
    const auto NAMES = {"Daily", "Once", "Loop"};
    for (const char* location : NAMES) {
        for (const char* ad : {"a", "b"}) AddAd(location, ad);
    }
    const auto indices = [] { return std::array{At("Daily")->Index(), At("Once")->Index(), At("Loop")->Index()}; };
    const auto advance = [&] {
        for (const char* location : NAMES) At(location)->BumpIndex();
    };
    Boot();
    advance();
    Boot();
    EXPECT_THAT(indices(), ElementsAre(1, 1, 1));
    advance();
    // With two ads, the second bump wraps Loop from 1 to 0. The other two stop at 2, past their
    // last ad, which is why Once can't show.
    EXPECT_THAT(indices(), ElementsAre(2, 2, 0));
    EXPECT_FALSE(At("Once")->CanShow());

    AdvanceClock(24h);
    Boot();
    // A day later Daily is back at 0, while Once stays exhausted until ad c changes its list.
    EXPECT_THAT(indices(), ElementsAre(0, 2, 0));
    advance();
    AddAd("Once", "c");
    Boot();
    EXPECT_THAT(indices(), ElementsAre(1, 0, 1));
}

TEST_F(LocationRules, BootsAreCountedOncePerRun) {
    AddLocation("Feature", R"("bootsBeforeFirst": 2, "bootsBetween": 1)");
    AddAd("Feature", "a");
    // Boots 1 and 2 are held back by bootsBeforeFirst, 3 is due, 4 is skipped by bootsBetween and
    // 5 is due. Asking twice in one run must not use up the answer.
    for (const bool due : {false, false, true, false, true}) {
        Boot();
        EXPECT_EQ(At("Feature")->CanShow_BootsBetween(), due);
        EXPECT_EQ(At("Feature")->CanShow_BootsBetween(), due);
    }
}

TEST_F(LocationRules, RefusedBannersCountTowardsTheNext) {
    AddLocation("Banner", R"("adsBeforeFirst": 3, "adsBetween": 1, "minimumAdsBeforePerSession": 2)");
    AddAd("Banner", "a");
    const auto ask = [](int times) {
        std::string answers;
        for (int i = 0; i < times; ++i) answers += Display().CanShowCrossPromotionBanner() ? 'y' : '-';
        return answers;
    };
    Boot();
    EXPECT_EQ(ask(7), "---y-y-");
    Boot();
    SetReachable(false);
    EXPECT_EQ(ask(3), "---");
    SetReachable(true);
    // The three asks made while unreachable don't count towards the two refusals this session
    // needs, or the first answer here would be a yes.
    EXPECT_EQ(ask(5), "--y-y");
}

TEST_F(LocationRules, InterstitialsWaitForOtherAdsAndCoolDown) {
    AddLocation("Interstitial", R"("adsBeforeFirst": 1, "coolDown": 60000)");
    AddAd("Interstitial", "a");
    Boot();
    EXPECT_FALSE(Display().CanShowCrossPromotionInterstitial());
    Display().OtherInsterstitialShown();
    EXPECT_TRUE(Display().CanShowCrossPromotionInterstitial());

    EXPECT_FALSE(Display().IsCrossPromotionCoolingDown());
    Display().ShowCrossPromotionInterstitial({});
    AdvanceClock(60s);
    // At exactly 60000 ms the cool-down still holds.
    EXPECT_TRUE(Display().IsCrossPromotionCoolingDown());
    AdvanceClock(1s);
    EXPECT_FALSE(Display().IsCrossPromotionCoolingDown());
}

}  // namespace
}  // namespace TQCrossPromotion::CrossPromotion
