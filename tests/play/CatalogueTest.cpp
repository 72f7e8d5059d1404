/*
 * Plays the shipped stages from a fresh install to the last boss and on into the repeated worlds,
 * once for each of three frame rates. For each stage Win has Reach press its way through lessons,
 * results and offers until the expected stage is ready, then plays the listed drags and requires a
 * win. A stage that is missed would put all later ones out of step, so failures are fatal and are
 * passed up through each caller.
 */
#include "core/ui/PopUpBase.h"
#include "game/GameManager.h"
#include "game/stage/levels/LevelManager.h"
#include "support/ScreensTest.h"
#include "support/Screenshot.h"

using namespace Trackmire;

namespace {

using TQCore::UI::PopUpBase;

struct Solution {
    std::string stage;
    std::vector<int> drags;
};
using World = std::vector<Solution>;

/// The catalogue, with the drags that trackmire-solve prints.
const std::vector<World> WORLDS{
    {{"QLMR_00tut_1", {3}}, {"QLMR_00tut_2", {1, -3}}, {"QLMR_06", {-4}}, {"QLMR_05", {4}}},
    {{"QLMR_00barreltut", {3}}, {"QLMR_07", {-5, 3}}, {"QLMR_01", {10, 15}}, {"QLMR_00logtut", {2}}, {"QLMR_03", {11}}},
    {{"QLMR_26", {1, -4}}, {"QLMR_04", {-13}}, {"QLMR_09", {4, -6}}, {"QLMR_27", {-4, 6}}},
    {{"QLMR_11", {4, -2}}, {"QLMR_12", {7, -11}}, {"QLMR_13", {-4, 3}}, {"QLMR_14", {-5, 8}}},
    {{"QLMR_15", {5, -16}}, {"QLMR_16", {5, -1}}, {"QLMR_17", {6, 14}}, {"QLMR_18", {-8, 15}}},
    {{"QLMR_19", {0, 5, -6}}, {"QLMR_20", {5, -3}}, {"QLMR_21", {6, -11}}, {"QLMR_22", {1, 5}}},
    {{"QLMR_23", {2, 2}}, {"QLMR_24", {14, 13}}, {"QLMR_25", {2, 13, 5}}, {"QLMR_28", {-4, 2}}},
    {{"QLMR_29", {5, 3}}, {"QLMR_30", {2, 4, -13}}, {"QLMR_31", {4, 1, -11}}, {"QLMR_32", {-6, 7}}},
    {{"QLMR_33", {10, -16, 4}}, {"QLMR_34", {5, 8, -14}}, {"QLMR_35", {-6, -8}}, {"QLMR_36", {1, 3, -5}}},
    {{"QLMR_37", {1, 10, -7}}, {"QLMR_38", {6, 2, 6}}, {"QLMR_39", {14, -7}}, {"QLMR_40", {3, 12, -13}}},
};

/// The worlds before it hold the lessons, and never come back.
constexpr size_t FIRST_REPEATED_WORLD = 2;

/// The shipped stages and screens, by pointer alone, at a number of frames a second.
class Catalogue : public Testing::ScreensTest, public ::testing::WithParamInterface<int> {
protected:
    // Set in the constructor, so the rate holds before the test body starts the game.
    Catalogue() { m_frameRate = GetParam(); }

    static bool IsReadyToPlay() {
        return GameManager::Instance().GameState() == GameStates::STATE_PLAY && !IsWon() &&
               !LevelManager::Instance().IsInTransition() && !PopUpBase::IsTherePopupActive();
    }

    /// The button that leads on past a lesson, a result or an offer; null while there is none.
    static const char* WayOn() {
        // While a pop-up is open only its own buttons are tried, not those of the screen behind
        // it. The order is a preference: the first one showing is taken.
        const auto buttons = PopUpBase::IsTherePopupActive()
                                 ? std::vector{"MissOutButton", "NotNowButton"}
                                 : std::vector{"NoThanksButton", "ContinueButton", "StartButton"};
        const auto found = std::ranges::find_if(buttons, IsShowing);
        return found == buttons.end() ? nullptr : *found;
    }

    void Reach(const std::string& stage) {
        // Up to 60 looks, half a second apart, so 30 s of game time besides what the presses take.
        // Waiting comes before looking, which gives the last shot or press time to act.
        for (int look = 0; look < 60; ++look) {
            RunFor(0.5s);
            if (IsReadyToPlay()) break;
            if (const char* button = WayOn()) AwaitAndPress(button);
        }
        ASSERT_TRUE(IsReadyToPlay()) << stage;
        ASSERT_EQ(LevelManager::Instance().GetCurrentSceneName(), stage);
    }

    void Win(const World& world) {
        for (const auto& [stage, drags] : world) {
            // An ASSERT inside Reach returns from Reach alone; the wrapper makes Win stop as well.
            ASSERT_NO_FATAL_FAILURE(Reach(stage));
            LevelManager& levels = LevelManager::Instance();
            // The last stage of a world, and no other, must be its boss stage, so the order within
            // WORLDS is checked too.
            ASSERT_EQ(levels.IsLevelBoss(), stage == world.back().stage) << stage;
            Testing::Snapshot(fmt::format("{:02}-{}-{}", levels.World(), levels.Level(), stage));
            Play(drags);
            ASSERT_TRUE(IsWon()) << stage;
        }
    }
};

TEST_P(Catalogue, AFreshInstallIsPlayedToTheLastBossAndOnIntoTheRepeatedWorlds) {
    StartToMainScene();
    for (const World& world : WORLDS) ASSERT_NO_FATAL_FAILURE(Win(world));
    // After the last world comes index 2 again, then index 3, of which arriving at the first stage
    // is proof enough.
    ASSERT_NO_FATAL_FAILURE(Win(WORLDS[FIRST_REPEATED_WORLD]));
    Reach(WORLDS[FIRST_REPEATED_WORLD + 1].front().stage);
}

// The parameter becomes the end of the test's name, so a failure at 144 frames a second is told
// from one at 30.
INSTANTIATE_TEST_SUITE_P(, Catalogue, ::testing::Values(30, 60, 144), ::testing::PrintToStringParamName());

}  // namespace
