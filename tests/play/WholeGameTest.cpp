/*
 * Plays two worlds from a fresh install by pressing what is on the screen, and checks gems, levels
 * and unlocks on the way. The test is one long session in which ReadLesson clears a lesson, Win
 * plays a stage with the given turns and LeaveLevelCompleteScreen goes back to the start screen.
 * These calls wait for what they expect to see, so their order must follow that of the game. Two
 * restarts show that progress was saved.
 */
#include "core/facade/Tarvok.h"
#include "engine/scene/loop/Screen.h"
#include "game/screens/cosmetics/ProjectCosmetics.h"
#include "game/stage/levels/LevelManager.h"
#include "support/ScreensTest.h"
#include "support/Screenshot.h"

using namespace Trackmire;

namespace {

struct WindowShape {
    const char* name;
    int width, height;
};

/// The shipped stages, settings and ads, by pointer alone.
class WholeGame : public Testing::ScreensTest, public ::testing::WithParamInterface<WindowShape> {
protected:
    void BeforeFirstScene() override {
        Engine::Screen::Get().width = GetParam().width;
        Engine::Screen::Get().height = GetParam().height;
    }

    /// Lets time pass, and keeps a picture for whoever wants to look.
    void Look(const std::string& what, Testing::Seconds after) {
        RunFor(after);
        Testing::Snapshot(std::string(GetParam().name) + "-" + what);
    }

    void ReadLesson(const std::string& lesson) {
        AwaitShowing(lesson);
        // The button is not there at first, but it must be up after the four looks, about 2.3 s
        // later.
        EXPECT_FALSE(IsShowing("ContinueButton"));
        for (const char* moment : {"1", "2", "3", "4"}) Look(lesson + moment, 0.58s);
        Press("ContinueButton");
    }

    void Win(const std::vector<int>& turns) {
        AwaitPlay();
        const std::string stage = LevelManager::Instance().GetCurrentSceneName();
        Look(stage, 0.5s);
        Play(turns);
        ASSERT_TRUE(IsWon()) << stage;
    }

    void LeaveLevelCompleteScreen() {
        AwaitShowing("LevelCompleteScreen");
        Look("level-complete", 2s);
        Press("ContinueButton");
        AwaitShowing("StartButton");
        Look("start", 1s);
    }
};

TEST_P(WholeGame, AFreshInstallIsPlayedThroughTwoWorlds) {
    StartToMainScene();
    ReadLesson("LessonAim");
    Win({3});
    Look("stage-won", 1.2s);
    ReadLesson("LessonEnemies");
    Win({-2, 3});
    Win({-4});
    AwaitShowing("BossIntro");
    Look("boss-intro", 0.7s);
    Win({4});
    Look("world-won", 1.9s);
    LeaveLevelCompleteScreen();
    EXPECT_EQ(TextOf("LevelNumber"), "LEVEL 2");
    // Three stages at 10 gems and the boss at 50.
    EXPECT_EQ(Gems(), 3 * 10 + 50);

    Restart();
    AwaitShowing("StartButton");
    RunFor(2s);
    EXPECT_EQ(TextOf("GemCounter"), "80");
    Press("StartButton");
    ReadLesson("LessonBarrels");
    Win({3});

    // Shooting the friend loses the stage, and declining the last chance loses the world.
    AwaitPlay();
    Play({-4});
    ASSERT_TRUE(IsLost());
    Look("hit", 1s);
    Look("last-chance", 2.5s);
    Press("NoThanksButton");
    ReadLesson("LessonBarrels");
    Win({3});
    AwaitPlay();
    // The aim is put off by 56.25 degrees. The turns after the retry count from the stage's own
    // start, so they win only if the retry undoes this.
    Aim(5);
    Press("RetryButton");
    RunFor(1s);
    Win({-2, -3});
    Win({-2, -5});
    ReadLesson("LessonLogs");
    Win({3});
    Win({-3});

    Look("world-won-offer", 4s);
    Press("ClaimButton");
    AwaitShowing("SampleAd");
    ASSERT_TRUE(RunUntil([] { return !IsShowing("SampleAd"); }));
    RunFor(0.5s);
    // Five ordinary wins, with the one before the loss and its repeat both paid, and the last
    // stage's 50 five times over for the ad: 80 + 50 + 250 = 380.
    const int earned = 80 + 5 * 10 + 5 * 50;
    EXPECT_EQ(Gems(), earned);
    LeaveLevelCompleteScreen();

    Restart();
    AwaitShowing("StartButton");
    // An effect for 100 gems is unlocked on the way, which leaves 280.
    const int firstEffect = 100;
    EXPECT_EQ(TextOf("LevelNumber"), "LEVEL 3");
    EXPECT_EQ(Gems(), earned - firstEffect);
    EXPECT_EQ(Tarvok::GetLong("simple_bank_money", 0), Gems());
    EXPECT_EQ(ProjectCosmetics::Instance().NumberOfUnlockedCosmetics(), 2);
}

// The shapes are 9:16, 9:20 and 3:4.
INSTANTIATE_TEST_SUITE_P(, WholeGame,
                         ::testing::Values(WindowShape{"usual", 540, 960}, WindowShape{"tall", 432, 960},
                                           WindowShape{"wide", 720, 960}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
