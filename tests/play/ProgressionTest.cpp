/*
 * Checks how the game moves through stages and worlds: retries, the glide of the camera to the
 * next stage, the slow motion of a dying boss, and catalogues that change while the game runs. The
 * tests define small stages of their own and mostly call LevelManager directly, which lets a reset
 * or skip fall in the middle of a move. What is left over is read from the number of gunmen, the
 * place of the camera's parent and the time scale.
 */
#include "backend/client/ServerEvents.h"
#include "core/facade/Vodevudu.h"
#include "core/facade/access/AnalyticsAccess.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "game/screens/stack/ScreenManager.h"
#include "game/stage/gunmen/Gunman.h"
#include "game/stage/levels/LevelManager.h"
#include "platform/storage/Preferences.h"
#include "support/Screenshot.h"
#include "support/StageTest.h"

using namespace Trackmire;

namespace {

using Engine::Time;

class Progression : public Testing::StageTest {
protected:
    Progression() {
        // The numbers after a name are x and z: this player is expected at (0, 0, -4) from the
        // camera rig further down. A third one turns the figure.
        DefineStage("Easy", {{"Player", 0, -4}, {"Enemy", 0, 4, 90}});
        // Three gunmen, one of them an ordinary enemy who can outlive the boss. The tests tell
        // this stage from "Easy" by the count.
        DefineStage("Boss", {{"Player", 0, -4}, {"Boss", 0, 4, 90}, {"Enemy", -3, 7}});
    }

    static LevelManager& Levels() { return LevelManager::Instance(); }
    static Engine::Vec3 RigPosition() { return Engine::Camera::Main()->Object().Parent()->Position(); }

    /// Has the running game fetch the catalogue again, as a new player does, and waits for the backend's answer.
    void RefreshCatalogue(const std::vector<std::string>& stages) {
        DefineCatalogue(stages);
        // The last answer would otherwise still count as fresh.
        AdvanceClock(10s);
        TQServer::Events::ServerEvents::SendNewPlayerEvent(nullptr);
        RunFor(2s);
    }

    void WinAndMoveOn() {
        Fire();
        // Returns from this helper alone on failure; the calling test goes on.
        ASSERT_TRUE(IsWon());
        Levels().NextLevel();
        RunFor(1.5s);
    }
};

TEST_F(Progression, RetryingTwiceAtOnceNeitherWinsNorDoublesTheStage) {
    StartStage("Easy");
    Levels().ResetCurrentLevel();
    Step();
    // A second reset one frame after the first, while that one is still under way. Four gunmen
    // instead of two would mean that the stage was built twice.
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
    // In the middle of the glide both stages exist: 0 and 1 belong to the old one, and 2 is the
    // player of the new one. The damage must not count.
    Gunmen().at(2)->Object().GetComponent<Damageable>()->TakeDamage({}, {});
    RunFor(1s);

    ASSERT_EQ(Gunmen().size(), 2u);
    // Measured from the rig, because the new stage need not lie where the first one did.
    EXPECT_EQ(Gunmen()[0]->Object().Position() - RigPosition(), Engine::Vec3(0, 0, -4));
    EXPECT_FALSE(IsLost());
    Fire();
    EXPECT_TRUE(IsWon());
}

TEST_F(Progression, TheBossDiesInSlowMotionAndEndsTheWorld) {
    StartStage("Boss");
    Fire();
    EXPECT_TRUE(IsWon());
    // The ordinary enemy still lives: the boss's death alone wins the stage.
    EXPECT_EQ(LiveEnemies(), 1);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.4f);
    RunFor(0.5s);
    Testing::Snapshot("boss");
    RunFor(2.5s);
    // Three seconds after the shot the slow motion is over and the rig is back at its starting
    // place.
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
    // The reset comes straight after the move to the next world, before the boss's scene has run
    // out.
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
    // Had the zoom gone on, the scale would still be below 1 after 0.2 s, and the rig off its
    // place.
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(RigPosition(), Engine::Vec3(0));

    Levels().SkipLevel();
    Step(2);
    ASSERT_TRUE(IsWon());
    // Stops time as a pause does. The zoom that the skip began must not write its own scale over
    // the 0, nor leave the rig moved.
    Time::SetTimeScale(0);
    RunFor(3s);
    EXPECT_EQ(Time::TimeScale(), 0);
    EXPECT_EQ(RigPosition(), Engine::Vec3(0));
}

TEST_F(Progression, AResetDuringTheGlideLeavesOnlyTheNewStage) {
    StartStages({"Easy", "Boss"});
    Fire();
    Levels().NextLevel();
    RunFor(0.5s);
    Levels().ResetCurrentLevel();
    RunFor(1.5s);
    // The three of "Boss" alone; had the old stage stayed, its two would make five.
    EXPECT_EQ(Gunmen().size(), 3u);
    EXPECT_EQ(RigPosition(), Engine::Vec3(0));
    Fire();
    EXPECT_TRUE(IsWon());
}

TEST_F(Progression, ARefreshedWorldIsTakenAtOnceOnlyWhenItIsAsLong) {
    DefineStage("Other", {{"Player", 0, -4}, {"Enemy", 0, 5, 90}});
    StartStages({"Easy", "Easy", "Boss"});
    // Three stages as before, so the running world takes the change and its second stage becomes
    // "Other".
    RefreshCatalogue({"Easy", "Other", "Boss"});
    WinAndMoveOn();
    EXPECT_EQ(Levels().GetCurrentSceneName(), "Other");

    // One stage instead of three: the running world is played to its end in the old form, and the
    // next world has the new length of 1.
    RefreshCatalogue({"Easy"});
    WinAndMoveOn();
    EXPECT_EQ(Levels().World(), 0);
    EXPECT_EQ(Levels().GetCurrentSceneName(), "Boss");

    WinAndMoveOn();
    EXPECT_EQ(Levels().World(), 1);
    EXPECT_EQ(Levels().GetCurrentWorldLevelCount(), 1);
}

TEST_F(Progression, AnAnswerWithoutAWorldKeepsTheOldOnesAndTheLastAlwaysRepeats) {
    // Taken literally, 0 would leave nothing to play after the last world.
    PatchSettings(R"({"gameplaySettings": {"repeatLastXLevels": 0}})");
    StartStages({"Easy!", "Easy", "Boss"});
    // Neither an empty answer nor one that names just an unknown stage may replace the worlds.
    // "Easy!" closes the first of them, so the last has two stages, the length expected in each
    // round below.
    RefreshCatalogue({});
    RefreshCatalogue({"Missing"});
    for (const int world : {1, 2, 3}) {
        Levels().CompleteWorld();
        EXPECT_EQ(Levels().GetCurrentWorldLevelCount(), 2) << world;
    }
}

TEST_F(Progression, AStartOnAnEmptyCatalogueShowsTheStageOnceTheBackendHasOne) {
    StartStage("Easy");
    RefreshCatalogue({});
    Quit();
    StartToMainScene();
    // Makes sure that the new run really began without stages; otherwise the check at the end
    // would prove nothing.
    ASSERT_EQ(Levels().GetCurrentWorldLevelCount(), 0);

    RefreshCatalogue({"Boss"});
    // The stage has to appear in the running game, with no restart after the answer.
    EXPECT_EQ(Gunmen().size(), 3u);
}

TEST_F(Progression, ASkippedStageIsRecordedOnceAndAsSkipped) {
    using TQAnalytics::Analytics::GameOverStatsSchema;
    const auto openRecord = [] { return TQCore::Vodevudu::Analytics()->FindEvent<GameOverStatsSchema>(); };
    StartStage("Boss");
    // Taken before the skip, because the lookup finds no open record once the stage is over. The
    // data is read from this one afterwards.
    const auto record = openRecord();
    ASSERT_NE(record, nullptr);
    Levels().SkipLevel();
    Step(2);
    ASSERT_TRUE(IsWon());

    EXPECT_EQ(openRecord(), nullptr);
    const Platform::JsonTable data = record->GetDataDictionary();
    EXPECT_EQ(data.At("game_stage_outcome"), Platform::Json("skipped"));
    EXPECT_EQ(data.At("game_level_type"), Platform::Json("boss"));
    // Boss and enemy count as 2 here, the player as 1 in the line after.
    EXPECT_EQ(data.At("game_stage_env_object_count"), Platform::Json(2));
    EXPECT_EQ(data.At("game_stage_player_object_count"), Platform::Json(1));
    EXPECT_EQ(data.At("game_stage_player_object_id"), Platform::Json("sparks"));
}

TEST_F(Progression, UnknownStagesAreLeftOutAndAnOldSaveIsTakenOver) {
    // Puts the old key in place before the game starts, as a save from an earlier run would have
    // it.
    BeforeEveryStart([] { Engine::State<Platform::Preferences>().SetInt("CurrentLevel", 1); });
    // "../Colors" and "Missing!" name no defined stage. Without them "Easy" is world 0 and "Boss"
    // is world 1, where the old value 1 leads.
    StartStages({"Easy!", "../Colors", "Boss", "Missing!"});
    EXPECT_EQ(Levels().World(), 1);
    EXPECT_EQ(Levels().GetCurrentSceneName(), "Boss");
    EXPECT_TRUE(Levels().IsLevelBoss());
    EXPECT_FALSE(Engine::State<Platform::Preferences>().HasKey("CurrentLevel"));
}

}  // namespace
