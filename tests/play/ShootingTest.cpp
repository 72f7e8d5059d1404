/*
 * Places pieces on a stage, aims and fires for the player, and checks who falls, where the aim
 * line runs and whether the stage is won or lost. StartStage takes a piece as name, x, z and,
 * where given, a turn in degrees and extra JSON. Aim turns the player in steps of 11.25 degrees,
 * so Aim(3) adds 33.75. Gunmen() holds the player first and then the enemies in the order they
 * were placed, with walls and barrels left out, and the checks by index rest on that.
 */
#include "engine/physics/RigidBody.h"
#include "engine/render/renderers/LineRenderer.h"
#include "engine/scene/loop/Input.h"
#include "game/GameManager.h"
#include "game/screens/stack/ScreenManager.h"
#include "game/stage/gunmen/Gun.h"
#include "game/stage/gunmen/Gunman.h"
#include "support/Screenshot.h"
#include "support/StageTest.h"

using namespace Trackmire;

namespace {

using Engine::Vec3;

class Shooting : public Testing::StageTest {
protected:
    // The first point is the muzzle; the later ones are hits, the last being the line's end.
    static const std::vector<Vec3>& PlayersLine() { return Gunmen()[0]->Guns()[0]->GetAimLine()->Positions(); }
    static float PlayersFacing() { return Gunmen()[0]->Object().EulerAngles().y; }
};

TEST_F(Shooting, ARicochetWinsWhereTheWallStopsAStraightShot) {
    StartStage(
        {{"Player", 0, -4}, {"Wall", 0, 0, 0, R"("scale": [3, 1, 1])"}, {"Mirror", 4.2f, 0, 90}, {"Enemy", 0, 4}});
    // The wall's near face is 0.3 before its centre, and the straight line ends there.
    EXPECT_NEAR(PlayersLine().back().z, -0.3, 1e-3);
    Fire();
    EXPECT_EQ(LiveEnemies(), 1);

    // Four steps make 45 degrees: from (0, -4) the line meets the mirror at (4, 0) and comes back
    // to the enemy at (0, 4).
    Aim(4);
    ASSERT_EQ(PlayersLine().size(), 3u);
    EXPECT_LT(glm::distance(PlayersLine()[1], Vec3(4, 1.42, 0)), 1e-3);
    Fire();
    EXPECT_TRUE(IsWon());
}

TEST_F(Shooting, ALineBetweenMirrorsEndsAfterFifteenHits) {
    // At 78.75 degrees the line gains only about 1.1 in z with each crossing. The muzzle and
    // fifteen hits make 16 points.
    StartStage({{"Player", 0, -8, 78.75f},
                {"Mirror", -3, 0, 90, R"("scale": [40, 1, 1])"},
                {"Mirror", 3, 0, 90, R"("scale": [40, 1, 1])"},
                {"Enemy", 4, 8}});
    EXPECT_EQ(PlayersLine().size(), 16u);
}

TEST_F(Shooting, ADuelIsLostThoughTheLastEnemyFallsToo) {
    StartStage({{"Player", 0, -4}, {"Enemy", 0, 4, 180}});
    // Both fall, as the enemy faces the player. Losing must outrank having no enemy left.
    Play({0});
    RunFor(1s);
    EXPECT_EQ(LiveEnemies(), 0);
    EXPECT_TRUE(IsLost());
    EXPECT_FALSE(IsWon());
    EXPECT_EQ(UI::ScreenManager::Instance().GetCurrentScreen()->Object().Name(), "GameOverScreen");
}

TEST_F(Shooting, AShieldSendsTheShotBack) {
    StartStage({{"Player", 0, -4}, {"Shield", 0, 2, 180}});
    Play({0});
    EXPECT_TRUE(IsLost());
    // The bearer of the shield counts as an enemy and is unhurt.
    EXPECT_EQ(LiveEnemies(), 1);
}

TEST_F(Shooting, AShotgunFansThroughWallsButNotFar) {
    StartStage({{"Player", 0, -4, 0, R"("components": {"Gunman": {"gun": "Prefabs/Stage/Parts/Shotgun"}})"},
                {"Wall", 0, -2, 0, R"("scale": [6, 1, 1])"},
                {"Shield", -2, 1, 180},
                {"Enemy", 2, 1, 90},
                {"Enemy", 0, 3}});
    // The shield and the first enemy are about 5.4 from the player, the last enemy is 7 away. The
    // shot passes the wall, fells the first two and falls short of the third.
    Fire();
    EXPECT_EQ(LiveEnemies(), 1);
    EXPECT_FALSE(Gunmen()[3]->IsKilled());
}

TEST_F(Shooting, AShotgunStrikesAlongEveryLineOfItsFanAndNoFurther) {
    // The player's muzzle is at the origin, aiming along +z. An unarmed enemy stands on each line of the fan, 5.625
    // degrees apart, and on the line that would follow each edge; nearer and farther by turns, so that no two touch
    // and the lines beside its own pass clear of its trunk, the only part of it that a shot strikes.
    constexpr float STEP = 5.625f;
    // Lines -6 to 6 reach 33.75 degrees to either side. Lines -7 and 7 lie just outside.
    constexpr int EDGE = 6;
    const std::string shotgun = R"("components": {"Gunman": {"gun": "Prefabs/Stage/Parts/Shotgun"}})";
    const std::string unarmed = R"("components": {"Gunman": {"gunHolders": []}})";
    std::vector<Piece> pieces{{"Player", 0, -1.4f, 0, shotgun}};
    for (int line = -EDGE - 1; line <= EDGE + 1; ++line) {
        const float reach = line % 2 == 0 ? 4.3f : 5.1f;
        const float angle = glm::radians(STEP * static_cast<float>(line));
        pieces.push_back({"Enemy", reach * std::sin(angle), reach * std::cos(angle), 0, unarmed});
    }
    StartStage(pieces);
    const Vec3 muzzle = Gunmen()[0]->Guns()[0]->Object().Find("Muzzle")->Position();
    ASSERT_LT(glm::length(glm::vec2(muzzle.x, muzzle.z)), 1e-4) << "the player's gun has moved";

    Fire();
    for (int line = -EDGE - 1; line <= EDGE + 1; ++line) {
        // Index 0 is the player, so line -7 is at index 1.
        EXPECT_EQ(Gunmen()[line + EDGE + 2]->IsKilled(), std::abs(line) <= EDGE) << "line " << line;
    }
}

TEST_F(Shooting, BarrelsGoOffInAChainAndSpareWhoeverIsOutOfReach) {
    // The enemy at (2, 4.5) is about 2.6 from the second barrel but 4.9 from the first, so it
    // falls only if the chain works. The other is 3.5 from the nearest barrel.
    StartStage({{"Player", 0, -6}, {"Barrel", 0, 0}, {"Barrel", 0, 2.8f}, {"Enemy", 2, 4.5f}, {"Enemy", -3.5f, 0}});
    Fire();
    RunFor(0.2s);
    Testing::Snapshot("barrels");
    RunFor(3s);
    EXPECT_TRUE(Gunmen()[1]->IsKilled());
    EXPECT_EQ(LiveEnemies(), 1);
    EXPECT_FALSE(IsLost());
}

TEST_F(Shooting, OnlyAShortStillTouchFires) {
    StartStage({{"Player", 0, -4}, {"Enemy", 0, 4, 90}});
    Aim(3);
    EXPECT_NEAR(PlayersFacing(), 33.75, 1e-2);
    // The enemy turns by the same 33.75 degrees as the player, from 90.
    EXPECT_NEAR(Gunmen()[1]->Object().EulerAngles().y, 123.75, 1e-2);
    Aim(-3);

    // The finger stays still, but 0.3 s is too long for a shot.
    Engine::Input::Get().QueuePress({270, 480});
    RunFor(0.3s);
    Engine::Input::Get().QueueRelease({270, 480});
    Step(3);
    EXPECT_EQ(LiveEnemies(), 1);
    Fire();
    EXPECT_TRUE(IsWon());
}

TEST_F(Shooting, ATouchThatBeganBeforePlayLeavesTheAimAlone) {
    StartStage({{"Player", 0, -4, 45}, {"Enemy", 0, 4}});
    GameManager::Instance().SetGameState(GameStates::STATE_MENU);
    Engine::Input::Get().QueuePress({270, 480});
    Step(6);
    GameManager::Instance().SetGameState(GameStates::STATE_PLAY);
    Engine::Input::Get().QueueRelease({270, 480});
    Step();
    EXPECT_NEAR(PlayersFacing(), 45, 1e-2);
}

TEST_F(Shooting, TheFallenComeToRestOnTheFloorTheSameWayEveryTime) {
    DefineStage("Trial", {{"Player", 0, -4}, {"Enemy", 0, 2, 90}, {"Enemy", 3, 2, 90}});
    m_frameRate = 50;  // one fixed step a frame, however long start-up took
    std::vector<Vec3> restingPlaces;
    for (int run = 0; run < 2; ++run) {
        StartStage("Trial");
        RunFor(3s);  // until the services of a fresh install have drawn their random ids
        // Both runs draw the same random numbers from here on, as the resting places are compared
        // exactly.
        Engine::Random::Seed(1);
        Fire();
        RunFor(0.1s);
        Testing::Snapshot("hit");
        RunFor(8s);
        Testing::Snapshot("at-rest");
        const Vec3 hips = Gunmen()[1]->GetRigidbody().Object().Position();
        for (const auto* limb : Gunmen()[1]->Object().GetComponentsInChildren<Engine::RigidBody>()) {
            SCOPED_TRACE(limb->Object().Name());
            EXPECT_TRUE(limb->IsSleeping());
            EXPECT_THAT(limb->CenterOfMass().y, testing::AllOf(testing::Gt(0.1), testing::Lt(1)));
            EXPECT_LT(glm::distance(limb->Object().Position(), hips), 1.1) << "torn off";
        }
        restingPlaces.push_back(hips);
        Quit();
    }
    EXPECT_EQ(restingPlaces[0], restingPlaces[1]);
}

class Logs : public Testing::StageTest, public testing::WithParamInterface<int> {};

TEST_P(Logs, RollDownEveryoneInTheLane) {
    // One and the same shot must win at every frame rate in the list.
    m_frameRate = GetParam();
    StartStage("QLMR_00logtut");
    Play({3});
    Testing::Snapshot("logs");
    EXPECT_TRUE(IsWon());
}

INSTANTIATE_TEST_SUITE_P(FrameRates, Logs, testing::Values(30, 60, 144));

}  // namespace
