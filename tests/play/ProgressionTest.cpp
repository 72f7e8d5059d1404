#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "game/screens/stack/ScreenManager.h"
#include "game/stage/gunmen/Gunman.h"
#include "game/stage/levels/LevelManager.h"
#include "platform/storage/Preferences.h"
#include "support/Screenshot.h"
#include "support/StageTest.h"

namespace {

using Engine::Time;

class Progression : public Testing::StageTest {
protected:
    Progression() {
        DefineStage("Easy", {{"Player", 0, -4}, {"Enemy", 0, 4, 90}});
        DefineStage("Boss", {{"Player", 0, -4}, {"Boss", 0, 4, 90}, {"Enemy", -3, 7}});
    }

    static LevelManager& Levels() { return LevelManager::Instance(); }
    static Engine::Vec3 RigPosition() { return Engine::Camera::Main()->Object().Parent()->Position(); }
};

TEST_F(Progression, RetryingTwiceAtOnceNeitherWinsNorDoublesTheStage) {
    StartStage("Easy");
    Levels().ResetCurrentLevel();
    Step();
    Levels().ResetCurrentLevel();
    RunFor(1s);
    EXPECT_EQ(Levels().Level(), 0);
    EXPECT_EQ(Gunmen().size(), 2u);
    Fire();
    EXPECT_TRUE(IsWon());
}

TEST_F(Progression, NobodyIsHurtUntilTheCameraHasArrived) {
    StartStages({"Easy", "Easy", "Boss"});
    Fire();
    Levels().NextLevel();
    RunFor(0.6s);
    Testing::Snapshot("glide");
    Gunmen().at(2)->Object().GetComponent<Damageable>()->TakeDamage({}, {});
    RunFor(1s);

    ASSERT_EQ(Gunmen().size(), 2u);
    EXPECT_EQ(Gunmen()[0]->Object().Position() - RigPosition(), Engine::Vec3(0, 0, -4));
    EXPECT_FALSE(IsLost());
    Fire();
    EXPECT_TRUE(IsWon());
}

TEST_F(Progression, TheBossDiesInSlowMotionAndEndsTheWorld) {
    StartStage("Boss");
    Fire();
    EXPECT_TRUE(IsWon());
    EXPECT_EQ(LiveEnemies(), 1);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.4f);
    RunFor(0.5s);
    Testing::Snapshot("boss");
    RunFor(2.5s);
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(RigPosition(), Engine::Vec3(0));

    Levels().NextLevel();
    EXPECT_EQ(Levels().World(), 1);
    EXPECT_TRUE(RunUntil(
        [] { return UI::ScreenManager::Instance().GetCurrentScreen()->Object().Name() == "LevelCompleteScreen"; }));
}

TEST_F(Progression, TheVignetteFollowsTheWorld) {
    StartStage("Boss");
    const Engine::Handle vignette = Engine::Scenes::Get().Find("Vignette/Shade")->GetComponent<Engine::Image>();
    const Engine::Color first = vignette->EndColor();
    Fire();
    Levels().NextLevel();
    Levels().ResetCurrentLevel();
    RunFor(0.2s);
    EXPECT_NE(vignette->EndColor(), first);
}

TEST_F(Progression, TheBossZoomYieldsToAResetAndToAPause) {
    StartStage("Boss");
    Fire();
    Levels().NextLevel();
    Levels().ResetCurrentLevel();
    RunFor(0.2s);
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(RigPosition(), Engine::Vec3(0));

    Levels().SkipLevel();
    Step(2);
    ASSERT_TRUE(IsWon());
    Time::SetTimeScale(0);
    RunFor(3s);
    EXPECT_EQ(Time::TimeScale(), 0);
    EXPECT_EQ(RigPosition(), Engine::Vec3(0));
}

TEST_F(Progression, UnknownStagesAreLeftOutAndAnOldSaveIsTakenOver) {
    BeforeEveryStart([] { Engine::State<Platform::Preferences>().SetInt("CurrentLevel", 1); });
    StartStages({"Easy!", "../Colors", "Boss", "Missing!"});
    EXPECT_EQ(Levels().World(), 1);
    EXPECT_EQ(Levels().GetCurrentSceneName(), "Boss");
    EXPECT_TRUE(Levels().IsLevelBoss());
    EXPECT_FALSE(Engine::State<Platform::Preferences>().HasKey("CurrentLevel"));
}

}  // namespace
