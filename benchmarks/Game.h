#pragma once

#include "support/ScreensTest.h"

/// The real game with its real screens, driven as the tests drive it. Only one can exist at a time.
class Game final : public Testing::ScreensTest {
public:
    /// A fresh install of the shipped game, on its first screen.
    Game();
    /// Ready to play the first stage of a catalogue of these.
    explicit Game(const std::vector<std::string>& stages);
    explicit Game(const std::vector<Piece>& pieces);
    using ScreensTest::Piece;

    using ScreensTest::Gunmen;
    using ScreensTest::RunFor;
    using ScreensTest::Step;

    static std::vector<std::string> ShippedStages();
    /// The shipped stage of which the camera sees the most triangles.
    static std::string BusiestStage();

    /// Keeps the pointer down, and moves it for one more frame of a slow sweep from side to side.
    void SweepAim();
    /// Wins the stage, and stops after the frame in which the glide begins. The next frame loads the next stage.
    void BeginGlide();
    /// Two frames: one removes the stage, and the next loads it.
    void ReloadStage();

private:
    void TestBody() override {}
    static void KeepOnlyErrors();
    void StartOn(const std::vector<std::string>& stages);

    int m_sweptFrames = 0;
};
