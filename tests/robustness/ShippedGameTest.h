#pragma once

#include "robustness/Dice.h"
#include "support/ScreensTest.h"

namespace Testing {

/// The shipped stages, screens, settings and ads, for a test that cannot know which screen is showing.
class ShippedGameTest : public ScreensTest {
protected:
    ShippedGameTest() { m_frameRate = 30; }

    /// Taps one of the buttons that a finger can reach, if there is one.
    void PressAnyButton();
    /// Presses buttons and waits, as a player would, until a drag turns the gunmen.
    [[nodiscard]] ::testing::AssertionResult ReachPlayableStage();
    /// Wins stages, and presses what shows between them, until the player is in that world, counted from 0.
    void PlayToWorld(int world);

    static bool IsInMainScene();
    /// A stage is under way, though something may cover it.
    static bool IsInPlay();
    static int World();

    void BeforeFirstScene() override {}

    Dice m_dice{1};

private:
    bool AimAnswers();
};

}  // namespace Testing
