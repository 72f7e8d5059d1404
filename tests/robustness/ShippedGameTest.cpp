/*
 * Finds a way through the shipped game without knowing which screen is up: it gathers the buttons
 * that a press would really reach and taps one at random, until a stage answers to aiming.
 * PlayToWorld repeats that search before each stage it skips. The throws come from m_dice, which a
 * derived test may seed anew.
 */
#include "robustness/ShippedGameTest.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/UI.h"
#include "game/GameManager.h"
#include "game/stage/input/InputController.h"
#include "game/stage/levels/LevelManager.h"
#include "support/Screenshot.h"

using namespace Trackmire;

namespace Testing {
namespace {

using namespace Engine;

struct Target {
    std::string path;
    Vec2 position;
    /// These are mostly passed over, or they would take nearly every press.
    bool isAlwaysThere = path.ends_with("SettingsButton") || path.ends_with("BannerBackground");
};

std::vector<Target> ReachableButtons() {
    Canvas::ForceLayout();
    std::vector<Target> targets;
    for (const Button* button : Scenes::Get().FindComponents<Button>()) {
        const auto rect = Canvas::ScreenRectOf(button->Object());
        // A button counts only if a press at its centre would land on it, which leaves out one
        // covered by something else.
        if (rect && button->IsInteractable() && EventSystem::ListenerAt(rect->Center()) == &button->Object()) {
            targets.push_back({button->Object().Path(), rect->Center()});
        }
    }
    return targets;
}

std::vector<Quat> Facings() {
    std::vector<Quat> facings;
    for (const auto* gunman : Scenes::Get().FindComponents<InputController>()) {
        facings.push_back(gunman->Object().Rotation());
    }
    return facings;
}

}  // namespace

void ShippedGameTest::PressAnyButton() {
    const std::vector<Target> targets = ReachableButtons();
    if (targets.empty()) return;
    const Target& target = m_dice.Pick(targets);
    // Seven times in eight such a pick ends the call without a tap; no other button is drawn
    // instead.
    if (target.isAlwaysThere && !m_dice.OneIn(8)) return;
    Tap(target.position);
}

bool ShippedGameTest::IsInMainScene() {
    return Scenes::Get().IsLoaded("MainScene");
}

bool ShippedGameTest::IsInPlay() {
    return IsInMainScene() && GameManager::Instance().GameState() == GameStates::STATE_PLAY && !IsWon() && !IsLost();
}

int ShippedGameTest::World() {
    return LevelManager::Instance().World();
}

// A stage can be in play under something that swallows the drag, so only a changed facing proves
// that input gets through. With no gunmen both lists are empty and the answer is false. Play is
// checked again because the drag itself may have ended the stage.
bool ShippedGameTest::AimAnswers() {
    const std::vector<Quat> before = Facings();
    Aim(2);
    return Facings() != before && IsInPlay();
}

::testing::AssertionResult ShippedGameTest::ReachPlayableStage() {
    // Gives up after 120 rounds, which is 180 seconds of waiting in game time.
    for (int attempt = 0; attempt < 120; ++attempt) {
        if (IsInPlay() && AimAnswers()) return ::testing::AssertionSuccess();
        PressAnyButton();
        RunFor(1.5s);
    }
    Snapshot(fmt::format("stuck-{}", m_seed));
    auto failure = ::testing::AssertionFailure() << "no way leads to a playable stage; the buttons are:";
    for (const Target& target : ReachableButtons()) failure << "\n  " << target.path;
    return failure;
}

void ShippedGameTest::PlayToWorld(int world) {
    for (int stage = 0; stage < 100; ++stage) {
        ASSERT_TRUE(ReachPlayableStage());
        // Checked before skipping, so a player already in that world loses no stage.
        if (World() >= world) return;
        LevelManager::Instance().SkipLevel();
        RunFor(4s);
    }
    FAIL() << "winning stages does not lead to world " << world;
}

}  // namespace Testing
