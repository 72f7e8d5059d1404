/*
 * Runs the game's screens over the real ad layer with its sample ads, so banners, videos and
 * interstitials appear and end by themselves. The tests start a short catalogue, play on to an
 * offer, and wait for the ad to come and go before they look at the reward. One test walks through
 * the screens and measures on each whether the banner overlaps a button; another lets minutes of
 * game time pass to see when the first interstitial comes.
 */
#include "core/events/AdEvents.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/loop/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/AdLocations.h"
#include "support/ScreensTest.h"
#include "support/Screenshot.h"

using namespace Trackmire;

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// The screens over the real ad layer and its sample ads.
class PlayWithAds : public Testing::ScreensTest, public Engine::Tracked {
protected:
    PlayWithAds() { PatchSettings(R"({"xPromoSettings": {"enableXPromo": false}})"); }

    void BeforeFirstScene() override {
        // Subscribed before the first scene, so no interstitial goes unrecorded.
        TQAds::Ads::AdEvents::Get().InterstitialAdShown.Add(
            this, [this](const std::string& location) { m_interstitials.push_back(location); });
    }

    void AwaitEndOfAd() {
        // Waits for the ad to appear first; otherwise the wait for its absence would be over
        // before it had begun.
        AwaitShowing("SampleAd");
        ASSERT_TRUE(RunUntil([] { return !IsShowing("SampleAd"); }));
        RunFor(0.2s);
    }

    /// The buttons that the banner overlaps, but for those that fill most of the screen.
    static std::vector<std::string> ButtonsUnderBanner() {
        const Engine::SceneObject* banner = Engine::Scenes::Get().Find("BannerBackground");
        // Reported as if it were a covered button, so the check for an empty list fails instead of
        // passing when there is no banner to test.
        if (!banner) return {"there is no banner"};
        const Engine::Rect strip = Engine::Canvas::ScreenRectOf(*banner).value();
        std::vector<std::string> covered;
        for (const Engine::Button* button : Engine::Scenes::Get().FindComponents<Engine::Button>()) {
            const auto rect = Engine::Canvas::ScreenRectOf(button->Object());
            // Leaves out the banner itself, buttons without a place on the screen, and those
            // taller than half of it.
            if (&button->Object() == banner || !rect || rect->height > Engine::Screen::Size().y / 2) continue;
            // Negative on an axis where the two are apart. A strip from 0 to 100 and a button from
            // 100 to 160 give 100 - 100 = 0, so edges that merely touch do not count.
            const Engine::Vec2 overlap = glm::min(rect->Max(), strip.Max()) - glm::max(rect->Min(), strip.Min());
            if (overlap.x > 0 && overlap.y > 0) covered.push_back(button->Object().Path());
        }
        return covered;
    }

    std::vector<std::string> m_interstitials;
};

TEST_F(PlayWithAds, OnlyAWholeVideoSkipsTheStageAndNoPressGetsPastIt) {
    StartGameOn({"Easy", "Boss"});
    RunFor(16s);
    Testing::Snapshot("skip-offer-and-banner");
    EXPECT_TRUE(IsShowing("BannerBackground"));
    Press("SkipButton");
    RunFor(0.5s);
    // Neither a tap on the ad nor closing it early may earn the skip.
    Tap({20, 400});
    Press("AdCloseButton");
    RunFor(2s);
    EXPECT_FALSE(IsWon());

    Press("SkipButton");
    AwaitEndOfAd();
    EXPECT_TRUE(IsWon());
}

TEST_F(PlayWithAds, AVideoBuysALastChance) {
    StartGameOn({"Easy", "Deadly", "Boss"});
    Fire();
    AwaitPlay();
    Fire();
    AwaitAndPress("LastChanceButton");
    AwaitEndOfAd();
    AwaitPlay();
    // Without the last chance the loss would have led back to stage 0.
    EXPECT_EQ(Stage(), 1);
}

TEST_F(PlayWithAds, AVideoMultipliesTheGems) {
    PatchSettings(R"({"gemSettings": {"levelsBeforeGemMultiplier": 1}})");
    StartGameOn({"Boss"});
    AwaitPlay();
    Fire();
    RunFor(3.5s);
    Press("ClaimButton");
    AwaitEndOfAd();
    // The boss stage gives 50, and the watched video makes it five times that: 250.
    EXPECT_EQ(Gems(), 5 * 50);
}

TEST_F(PlayWithAds, TheBannerCoversNoControl) {
    // Offers the multiplier after each world and puts effect unlocks far off, so the walk below
    // meets the same screens each time.
    PatchSettings(
        R"({"gemSettings": {"levelsBeforeGemMultiplier": 1}, "cosmeticSettings": {"gamesBetweenUnlocks": 99}})");
    const auto expectClear = [this](const char* control) {
        AwaitShowing(control);
        // Gives the screen a second to come to rest before its buttons are measured.
        RunFor(1s);
        EXPECT_THAT(ButtonsUnderBanner(), IsEmpty()) << "with " << control;
    };
    StartGameOn({"Boss!", "Easy", "Deadly", "Boss"});
    RunFor(16s);
    expectClear("SkipButton");
    Fire();
    expectClear("NoThanksButton");
    Press("NoThanksButton");
    expectClear("ContinueButton");
    Press("ContinueButton");
    expectClear("StartButton");
    Press("StartButton");
    AwaitPlay();
    Fire();
    AwaitPlay();
    Fire();
    expectClear("LastChanceButton");
    // Turning down the last chance starts the world again, where the settings can be opened over
    // play.
    AwaitAndPress("NoThanksButton");
    AwaitPlay();
    Press("SettingsButton");
    expectClear("PopUpSettings");
}

TEST_F(PlayWithAds, ANewPlayerIsLeftInPeaceForAWhileAndThenSeesAnAdNowAndThen) {
    // A low rate keeps the long waits affordable: 9 minutes are 10,800 frames.
    m_frameRate = 20;
    m_deviceFacts.region = "DE";
    StartGameOn({"Open", "Boss"});
    RunFor(1s);
    Testing::Snapshot("consent-over-the-game");
    // The consent question lies over the game and is answered before the waiting starts.
    Press("RefuseButton");
    const auto retryAfter = [this](Testing::Seconds wait) {
        RunFor(wait);
        Press("RetryButton");
        RunFor(4s);
        AwaitPlay();
    };
    retryAfter(9min);
    EXPECT_THAT(m_interstitials, IsEmpty());
    retryAfter(1min);
    retryAfter(1min);
    // One entry for two retries a minute apart: the second ad is held back.
    EXPECT_THAT(m_interstitials, ElementsAre(AdLocations::INTERS_RETRY));
    // Shows that the game still takes input after the ad.
    Play({1});
    EXPECT_TRUE(IsWon());
}

}  // namespace
