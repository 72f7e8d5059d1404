/*
 * Plays one level with the shipped catalogue, then checks that the ambient promotion turns up on
 * the start screen after a restart. Pressing it opens a store page and must leave the player on
 * that screen.
 */
#include "engine/scene/Scenes.h"
#include "engine/video/VideoPlayer.h"
#include "platform/storage/Files.h"
#include "support/ScreensTest.h"
#include "support/Screenshot.h"

namespace {

using StartScreenAmbient = Testing::ScreensTest;

TEST_F(StartScreenAmbient, PlaysFromTheSecondRunAndTakesAPressWithoutStartingTheGame) {
    const auto player = [] { return Engine::Scenes::Get().FindComponent<Engine::VideoPlayer>(); };
    Patch("Backend/CrossPromotion",
          *Platform::ReadFile(Testing::SourceFolder() / "assets/Backend/CrossPromotion.json"));
    StartGameOn({"Boss!", "Open"});
    AwaitPlay();
    Fire();
    AwaitShowing("LevelCompleteScreen");
    RunFor(2s);
    AwaitAndPress("ContinueButton");
    AwaitShowing("StartButton");
    EXPECT_FALSE(IsShowing("AmbientAd"));

    Restart();
    AwaitShowing("AmbientAd");
    RunFor(2.5s);
    ASSERT_TRUE(player() && player()->IsPlaying());
    Testing::Snapshot("promotion-ambient");
    Press("AmbientAd");
    EXPECT_THAT(m_openedUrls, testing::ElementsAre("https://store.trackmire.example/wobblecairn"));

    RunFor(1s);
    // This press can only work if the one on the ad didn't start the game. The video player must
    // go once play begins.
    Press("StartButton");
    AwaitPlay();
    RunFor(1s);
    EXPECT_EQ(player(), nullptr);
}

}  // namespace
