/*
 * Drives the game screen by pointer and button over an ad layer that the test controls, and checks
 * what shows and whether the stage is won or lost. The hasVideo and hasInterstitial flags say what
 * m_ads can offer, and an ad lasts until the test ends it, so a win, a loss or a change of stage
 * can be placed while one is running. Many checks concern such overlaps: a late answer must not
 * act on a stage that has moved on.
 */
#include "core/ui/UIAnimator.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/loop/Input.h"
#include "game/AdLocations.h"
#include "game/screens/ads/InterstitialManager.h"
#include "game/stage/gunmen/Gunman.h"
#include "game/stage/levels/LevelManager.h"
#include "gameplay_kit/progress/GameProgressManager.h"
#include "support/ScreensTest.h"
#include "support/Screenshot.h"

using namespace Trackmire;

namespace {

using TQAds::Ads::VideoResult;
using Texts = std::vector<std::string>;

class Playing : public Testing::ScreensTest {
protected:
    // Gives the animation that each pip is in, in the order of the children, with the boss's pip
    // last.
    static Texts Pips() {
        Texts states;
        for (const auto* pip : Engine::Scenes::Get().Find("ScreenRoot/Pips")->Children()) {
            states.push_back(pip->GetComponent<TQCore::UI::UIAnimator>()->GetCurrentAnim());
        }
        return states;
    }

    void Retry() {
        Press("RetryButton");
        RunFor(1s);
    }

    // "Boss!" closes a world of its own, so level 1 is the first stage of the second world. The
    // restart brings the game up there, on its start screen.
    void OpenStartScreenOfSecondWorld() {
        StartGameOn({"Boss!", "Easy", "Boss"});
        TQGameplay::GameProgressManager::Instance().OverrideLevel(1);
        Restart();
        AwaitShowing("StartButton");
        RunFor(2s);
    }
};

TEST_F(Playing, APressLeavesTheStartScreenWithoutFiring) {
    OpenStartScreenOfSecondWorld();
    EXPECT_TRUE(IsShowing("PreviousBoss"));
    EXPECT_EQ(TextOf("NextBoss/BossLevel"), "LEVEL 3");

    // The press alone, handled in one frame, has to leave the start screen; the release comes
    // later.
    Engine::Input::Get().QueuePress({270, 480});
    Step();
    EXPECT_TRUE(IsShowing("GameScreen"));
    RunFor(0.15s);
    Engine::Input::Get().QueueRelease({270, 480});
    RunFor(0.5s);
    // One shot without aiming wins "Easy", as other tests show, so no win means that the release
    // fired nothing.
    EXPECT_FALSE(IsWon());
}

TEST_F(Playing, AButtonDoesNotContinueTheClickThatStartedTheGame) {
    OpenStartScreenOfSecondWorld();
    Tap({270, 480});
    AwaitPlay();
    Press("SettingsButton");
    // The button lies away from where the tap was. If its press were taken as a continued drag,
    // the gunman would have turned.
    EXPECT_TRUE(Engine::SameRotation(Gunmen()[0]->Object().Rotation(), Engine::NO_ROTATION));
}

TEST_F(Playing, ADemandedConnectionHoldsUpTheStartAndTheStage) {
    OpenStartScreenOfSecondWorld();
    // The demand is patched in after the first start, so the game is restarted under it. The
    // thresholds of 0 leave nothing to wait for.
    PatchSettings(R"({"forceConnectionSettings":
        {"enabled": true, "showAfterXBoots": 0, "showAfterXSessions": 0, "showAfterXGames": 0}})");
    Restart();
    AwaitShowing("StartButton");
    RunFor(2s);
    // In each pass the first Fire comes while offline and must do nothing. The second comes once
    // online: it leaves the start screen in the first pass and wins the stage in the next.
    for (const char* screen : {"StartScreen", "GameScreen"}) {
        SetReachable(false);
        Fire();
        RunFor(0.5s);
        EXPECT_TRUE(IsShowing(screen));
        EXPECT_FALSE(IsWon());
        SetReachable(true);
        RunFor(1s);
        Fire();
        RunFor(0.5s);
    }
    EXPECT_TRUE(IsWon());
}

TEST_F(Playing, OnlyAPrefixedTriggerOpensALessonAndTheFirstWins) {
    // FTUE1 lacks the "SceneName:" prefix and is ignored. FTUE2 and FTUE3 both name this stage,
    // and one lesson opens for the two.
    PatchSettings(R"({"gameplaySettings": {
        "FTUETriggers": {"FTUE1": "Easy", "FTUE2": "SceneName:Easy", "FTUE3": "SceneName:Easy"},
        "tipTriggers": {"tipSelfShot": "SceneName:Easy"}}})");
    StartGameOn({"Easy", "Boss"});
    EXPECT_TRUE(IsShowing("LessonEnemies"));
    EXPECT_FALSE(IsShowing("LessonAim") || IsShowing("LessonBarrels"));
    // An open lesson keeps the shot from the stage.
    Fire();
    EXPECT_FALSE(IsWon());

    AwaitAndPress("ContinueButton");
    AwaitPlay();
    // The tip for the same stage waits until the lesson is closed.
    EXPECT_TRUE(IsShowing("Tip"));
    Fire();
    AwaitPlay();
    EXPECT_FALSE(IsShowing("Tip") || IsShowing("TutorialPanel"));
    // The next stage has no trigger, so the hand shows there until the first aim.
    EXPECT_TRUE(IsShowing("TutorialHand"));
    Aim(1);
    EXPECT_FALSE(IsShowing("TutorialHand"));
}

TEST_F(Playing, TheFirstStagesHintFollowsTheAim) {
    StartGameOn({"QLMR_00tut_1"});
    AwaitAndPress("ContinueButton");
    AwaitPlay();
    EXPECT_EQ(TextOf("HintText"), "DRAG TO AIM");
    // The hint has two steps: the drag text lasts until an aim, the click text until the shot.
    Aim(3);
    EXPECT_EQ(TextOf("HintText"), "CLICK TO SHOOT");
    Fire();
    EXPECT_FALSE(IsShowing("HintText"));
}

TEST_F(Playing, PipsFillWithWinsAndEmptyWithALostWorld) {
    StartGameOn({"Easy", "Deadly", "Boss"});
    Fire();
    // Pressed right after the winning shot, when the settings must not open over the result.
    Press("SettingsButton");
    EXPECT_FALSE(IsShowing("PopUpSettings"));
    AwaitPlay();
    EXPECT_EQ(Pips(), (Texts{"Fill", "Empy", "BossEmpty"}));

    // The shot loses "Deadly". Declining the offer gives up the world, so the pip won on "Easy"
    // empties again.
    Fire();
    AwaitAndPress("NoThanksButton");
    AwaitPlay();
    EXPECT_EQ(Pips(), (Texts{"Empy", "Empy", "BossEmpty"}));
}

TEST_F(Playing, AWinCancelsAPendingRetry) {
    StartGameOn({"Easy", "Boss"});
    Press("RetryButton");  // won during the fade
    Fire();
    AwaitPlay();
    EXPECT_EQ(Stage(), 1);
    EXPECT_EQ(m_ads->RequestsAt(AdLocations::INTERS_RETRY), 0);
    EXPECT_FALSE(IsShowing("Fade"));

    m_ads->hasInterstitial = true;
    Retry();  // won during the ad
    Fire();
    m_ads->EndInterstitial();
    // Turned off again so that no further ad stands between this win and the level's result
    // screen.
    m_ads->hasInterstitial = false;
    RunFor(1.5s);
    EXPECT_FALSE(IsShowing("Fade"));
    // A retry that still went through would have built the stage anew, enemies included.
    EXPECT_EQ(LiveEnemies(), 0);
    AwaitShowing("LevelCompleteScreen");
}

TEST_F(Playing, ALossDropsAPendingRetry) {
    StartGameOn({"Deadly", "Boss"});
    m_ads->hasInterstitial = true;
    Retry();
    Fire();
    ASSERT_TRUE(IsLost());
    // The end of the ad would normally carry out the retry; after a loss it must not bring the
    // stage back.
    m_ads->EndInterstitial();
    RunFor(0.5s);
    EXPECT_TRUE(IsLost());
}

TEST_F(Playing, TheThirdRetryOffersASkipWhichOnlyAWholeVideoEarns) {
    StartGameOn({"Open", "Boss"});
    // The offer is absent before each of the three retries, so it has to come with the third.
    for (int retry = 0; retry < 3; ++retry) {
        EXPECT_FALSE(IsShowing("SkipButton"));
        Retry();
    }
    Testing::Snapshot("skip-offer");
    Press("SkipButton");
    m_ads->EndVideo(VideoResult::Skipped);
    RunFor(0.5s);
    EXPECT_FALSE(IsWon());

    m_ads->hasVideo = false;
    Press("SkipButton");
    // Still the one request from before: without a video the press leads to a message and asks for
    // no ad.
    EXPECT_EQ(m_ads->RequestsAt(AdLocations::REWARD_SKIP), 1);
    AwaitAndPress("PopUpCanvas/OkButton");
    RunFor(0.5s);

    m_ads->hasVideo = true;
    Press("SkipButton");
    m_ads->EndVideo(VideoResult::Finished);
    RunFor(0.5s);
    EXPECT_TRUE(IsWon());
    EXPECT_FALSE(IsShowing("SkipButton"));
}

TEST_F(Playing, WaitingOffersASkipAndADragWithdrawsIt) {
    // In milliseconds: no offer at 2 s, but one at 2.6 s.
    PatchSettings(R"({"gameplaySettings": {"timeUntilSkip": 2500}})");
    StartGameOn({"Open", "Boss"});
    RunFor(2s);
    EXPECT_FALSE(IsShowing("SkipButton"));
    RunFor(0.6s);
    EXPECT_TRUE(IsShowing("SkipButton"));
    Aim(2);
    // Twice the waiting time, so the offer would be back if the drag had merely restarted the
    // timer.
    RunFor(5s);
    EXPECT_FALSE(IsShowing("SkipButton"));
}

TEST_F(Playing, AWinStopsTheSkipTimer) {
    PatchSettings(R"({"gameplaySettings": {"timeUntilSkip": 1000}})");
    StartGameOn({"Open", "Boss"});
    LevelManager::Instance().WipeOutAllEnemies();
    RunFor(5s);
    EXPECT_EQ(Stage(), 1);
    EXPECT_FALSE(IsShowing("SkipButton"));
}

TEST_F(Playing, ALateSkipVideoDoesNotWinTheNextStage) {
    PatchSettings(R"({"gameplaySettings": {"timeUntilSkip": 500}})");
    StartGameOn({"Easy", "Open", "Boss"});
    AwaitAndPress("SkipButton");
    Fire();
    AwaitPlay();
    // The video was asked for on "Easy" but ends on "Open". One live enemy shows that the reward
    // did not clear the new stage.
    m_ads->EndVideo(VideoResult::Finished);
    RunFor(1s);
    EXPECT_EQ(LiveEnemies(), 1);
}

TEST_F(Playing, ThePopUpBehindAnInterstitialLetsTheGameGoOnOnce) {
    StartGameOn({"Easy"});
    m_ads->hasInterstitial = true;
    auto& interstitials = InterstitialManager::Instance();
    int closed = 0;
    const auto showFor = [&](Testing::Seconds duration) {
        interstitials.TryShowAd("anywhere", [&] { ++closed; });
        // The test itself reports the ad as shown, after TryShowAd has handed over the callback
        // that counts in "closed".
        interstitials.OnInterstitialShown();
        RunFor(duration);
    };

    // At 0.3 s the pop-up is not up yet, at 1 s it is; either way the end of the ad clears it and
    // calls back once.
    for (const auto duration : {0.3s, 1.0s}) {
        showFor(duration);
        EXPECT_EQ(IsShowing("PopupClearInterstitial"), duration > 0.5s);
        m_ads->EndInterstitial();
        RunFor(1s);
        EXPECT_FALSE(IsShowing("PopupClearInterstitial"));
    }
    EXPECT_EQ(closed, 2);

    showFor(1s);
    Testing::Snapshot("clear-interstitial");
    Press("PopupClearInterstitial/ContinueButton");
    RunFor(1s);
    EXPECT_EQ(closed, 3);
    // The button has let the game go on already, so the ad's own end must not call back a second
    // time.
    m_ads->EndInterstitial();
    EXPECT_EQ(closed, 3);
}

}  // namespace
