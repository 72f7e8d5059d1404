/*
 * Checks what follows a win or a loss: gems awarded, claimed or multiplied, unlocks, and the last
 * chance with its countdown and video. Settings are patched before the game starts, to shorten a
 * wait or switch an offer on, and the tests then fire and look at the panels and the balance. In
 * the losing tests ReachLastChance leaves 0.4 s of the countdown spent, which the later waits add
 * to.
 */
#include <fmt/format.h>

#include "core/ui/PopUpBase.h"
#include "engine/scene/Scenes.h"
#include "game/AdLocations.h"
#include "game/screens/gems/GemManager.h"
#include "game/screens/results/LevelCompleteScreen.h"
#include "game/stage/levels/LevelManager.h"
#include "support/ScreensTest.h"
#include "support/Screenshot.h"

using namespace Trackmire;

namespace {

using TQAds::Ads::VideoResult;

class Winning : public Testing::ScreensTest {};

TEST_F(Winning, WithoutAutomaticAwardsThePanelsWaitForTheClaim) {
    PatchSettings(R"({"gemSettings": {"autoAwardGems": false}})");
    StartGameOn({"Easy", "Boss"});
    // The second total includes the first award: 10 + 50 = 60.
    for (const auto& [amount, total] : {std::pair{"+10", 10}, {"+50", 60}}) {
        AwaitPlay();
        Fire();
        RunFor(5s);
        Testing::Snapshot(std::string("claim") + amount);
        // Five seconds pass without a claim, and the balance must still lack this award.
        EXPECT_LT(Gems(), total);
        EXPECT_EQ(TextOf("GemsWon"), amount);
        Press("ClaimButton");
        EXPECT_EQ(Gems(), total);
    }
    // Pressed again after the claim was paid; the total below stays at 60.
    Press("ClaimButton");
    AwaitShowing("LevelCompleteScreen");
    EXPECT_EQ(Gems(), 60);
}

TEST_F(Winning, WithGemsOffThereIsNothingToClaim) {
    PatchSettings(R"({"gemSettings": {"gemsEnabled": false, "autoAwardGems": false}})");
    StartGameOn({"Easy", "Easy", "Boss"});
    EXPECT_FALSE(IsShowing("GemCounter"));
    Fire();
    AwaitAndPress("SkipPanelButton");
    for (const char* panel : {"StageComplete", "LevelComplete"}) {
        AwaitPlay();
        Fire();
        RunFor(1.5s);
        // Asks for the button's own flag, which a hidden parent does not affect, so the check
        // cannot pass just because the panel has closed.
        EXPECT_FALSE(Engine::Scenes::Get().Find("ScreenRoot")->Find(panel)->Find("ClaimButton")->IsActiveSelf());
    }
    AwaitShowing("LevelCompleteScreen");
    EXPECT_EQ(Gems(), 0);
}

TEST_F(Winning, TheMultiplierIsOfferedEveryFewWorldsAndCanBeDeclined) {
    PatchSettings(R"({"gemSettings": {"levelsBeforeGemMultiplier": 2}, "cosmeticSettings": {"gamesBetweenUnlocks": 99},
                      "adSettings": {"rectangularBannersEnabled": true}})");
    StartGameOn({"Boss"});
    for (int world = 1; world <= 4; ++world) {
        AwaitPlay();
        Fire();
        RunFor(3.5s);
        // Due after every second world, so in rounds 2 and 4.
        ASSERT_EQ(IsShowing("ClaimButton"), world % 2 == 0) << world;
        if (world % 2 == 0) {
            Testing::Snapshot("squeezed-offer");
            EXPECT_EQ(TextOf("ClaimButton"), "CLAIM x5");
            Press("ClaimButton");
            // An abandoned video multiplies nothing: after four worlds the balance is 4 * 50 =
            // 200.
            m_ads->EndVideo(VideoResult::Skipped);
            AwaitAndPress("NoThanksButton");
        }
        AwaitAndPress("LevelCompleteScreen/ContinueButton");
        EXPECT_EQ(Gems(), 50 * world);
        AwaitAndPress("StartButton");
    }
}

TEST_F(Winning, ContinuingTwiceUnlocksOneEffect) {
    PatchSettings(R"({"gemSettings": {"levelCompleteGems": 100000}, "cosmeticSettings": {"gamesBetweenUnlocks": 0}})");
    StartGameOn({"Boss"});
    Fire();
    AwaitShowing("LevelCompleteScreen");
    // Calls the screen directly, with no frame between the two calls, so the second comes before
    // anything on screen could block it.
    auto* screen = Engine::Scenes::Get().FindComponent<LevelCompleteScreen>();
    screen->ResetGame();
    screen->ResetGame();
    EXPECT_EQ(TQCore::UI::PopUpBase::NumPopupsActive(), 1);
}

TEST_F(Winning, TheCounterRollsUpToAGainAndDropsAtOnce) {
    StartGameOn({"Easy"});
    GemManager::Instance().AddGems(1800);
    RunFor(0.9s);
    // Half of the 1800 after 0.9 s, with some slack for the frames. The value lies below 1000 on
    // purpose: std::stoi stops at a comma and would read "1,800" as 1.
    EXPECT_NEAR(std::stoi(TextOf("GemCounter")), 900, 20);
    RunFor(1s);
    EXPECT_EQ(TextOf("GemCounter"), "1,800");
    // Spending more than there is takes the balance below zero: 1800 - 2000 = -200. One frame is
    // enough for the counter to show it.
    GemManager::Instance().SpendGems(2000);
    Step();
    EXPECT_EQ(TextOf("GemCounter"), "-200");

    // The debt must be on disk by the time the run is killed, because the next start reads it
    // back.
    Kill();
    StartToMainScene();
    EXPECT_EQ(Gems(), -200);
}

class Losing : public Testing::ScreensTest {
protected:
    /// Loses the second stage, and lets the offer stand for 0.4 s.
    void ReachLastChance(std::string_view gameplaySettings = "{}") {
        // Doubled braces stand for single ones in the format, and the argument goes in as it is,
        // so the default gives {"gameplaySettings": {}}.
        PatchSettings(fmt::format(R"({{"gameplaySettings": {}}})", gameplaySettings));
        StartGameOn({"Easy", "Deadly", "Boss"});
        Fire();
        AwaitPlay();
        Fire();
        AwaitShowing("OneLastChance");
        RunFor(0.4s);
    }
};

TEST_F(Losing, TheFirstStageGetsNoLastChanceAndItsThirdLossOffersASkip) {
    StartGameOn({"Deadly", "Boss"});
    // No skip is offered before any of the three losses. After each one the game screen is back by
    // itself within 2.5 s.
    for (int loss = 0; loss < 3; ++loss) {
        EXPECT_FALSE(IsShowing("SkipButton"));
        Fire();
        RunFor(2.5s);
        ASSERT_TRUE(IsShowing("GameScreen"));
    }
    EXPECT_TRUE(IsShowing("SkipButton"));
}

TEST_F(Losing, AWatchedVideoReplaysTheStage) {
    ReachLastChance();
    Press("LastChanceButton");
    // A second press while the video is being shown must not ask for another one.
    Press("LastChanceButton");
    // Far longer than the offer stands, so the countdown has to wait for the video.
    RunFor(10s);
    EXPECT_EQ(m_ads->RequestsAt(AdLocations::REWARD_ONELASTCHANCE), 1);
    m_ads->EndVideo(VideoResult::Finished);
    AwaitPlay();
    EXPECT_EQ(Stage(), 1);
    EXPECT_EQ(m_ads->RequestsAt(AdLocations::INTERS_LEVELFAILED), 0);
}

TEST_F(Losing, AnAbandonedVideoResumesTheCountDownAtFullSpeed) {
    ReachLastChance();
    Press("LastChanceButton");
    m_ads->EndVideo(VideoResult::Skipped);
    // Enough for the rest of the countdown to run out and the world to start over. A countdown
    // left stopped by the video would still hold the offer up.
    RunFor(1.1s);
    EXPECT_TRUE(IsShowing("GameScreen"));
    EXPECT_EQ(Stage(), 0);
}

TEST_F(Losing, AVideoThatEndsAfterARefusalChangesNothing) {
    ReachLastChance();
    // An interstitial that stays until the test ends it holds the game over screen in place for
    // the checks.
    m_ads->hasInterstitial = true;
    Press("LastChanceButton");
    Press("NoThanksButton");
    // The reward comes after the refusal and must not bring the lost stage back.
    m_ads->EndVideo(VideoResult::Finished);
    RunFor(1s);
    EXPECT_TRUE(IsShowing("GameOverScreen"));
    m_ads->EndInterstitial();
    AwaitPlay();
    EXPECT_EQ(Stage(), 0);
    EXPECT_EQ(LevelManager::Instance().LevelSkipCount(), 1);
}

TEST_F(Losing, TheCountDownTakesWholeSecondsAndThenWithdrawsTheOffer) {
    // 3900 ms count as 3 whole seconds: the offer still stands at 0.4 + 2.4 = 2.8 s and is gone at
    // 3.2 s, where 3.9 s would have kept it.
    ReachLastChance(R"({"oneLastChanceTimer": 3900, "onLoseResetWorld": false})");
    m_ads->hasInterstitial = true;
    RunFor(2.4s);
    EXPECT_TRUE(IsShowing("LastChanceButton"));
    RunFor(0.4s);
    EXPECT_FALSE(IsShowing("LastChanceButton"));
    m_ads->EndInterstitial();
    AwaitPlay();
    // With onLoseResetWorld off the lost stage is played again, not the first of the world.
    EXPECT_EQ(Stage(), 1);
}

TEST_F(Losing, WithOptInTheVideoStartsByItselfAfterAtLeastASecond) {
    // The 200 ms are raised to a second: no ad at 0.8 s, but one at 1.2 s, without any press.
    ReachLastChance(R"({"oneLastChanceTimer": 200, "oneLastChanceOptIn": true})");
    RunFor(0.4s);
    EXPECT_FALSE(m_ads->IsAdShowing());
    RunFor(0.4s);
    EXPECT_TRUE(m_ads->IsAdShowing());
}

}  // namespace
