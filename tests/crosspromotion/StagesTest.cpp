/*
 * Plays ads stage by stage through the real screen and checks pixels, sound, buttons, opened links
 * and logged touches. ShowStages leaves the first stage running, and each later RunFor or Step
 * adds to the time it has been on screen, so the durations in a test build on one another. A
 * stage's presses are logged as a heat map.
 */
#include "core/facade/access/CoreAccess.h"
#include "crosspromotion/PromotionAdTest.h"
#include "engine/audio/AudioOutput.h"
#include "engine/scene/Scenes.h"
#include "platform/data/Encoding.h"
#include "support/Screenshot.h"
#include "support/Sound.h"

namespace {

using ::testing::ElementsAre;

class PromotionStages : public Testing::PromotionAdTest {
protected:
    /// The heat map with one press in each of these cells.
    static std::string HeatMap(std::initializer_list<int> cells) {
        // One byte for each of 50 cells, so a cell must be from 0 to 49. A cell named twice counts
        // two presses.
        std::string counts(50, '\0');
        for (const int cell : cells) ++counts[cell];
        return Platform::EncodeBase64(counts);
    }
};

TEST_F(PromotionStages, AVideoPlaysInALoopWithSoundAndIsSkippedToAPicture) {
    ShowStages(
        {{.url = TRAILER, .skip = 5000}, {.url = "promotions/mothlamp-poster.jpg", .skip = 1000, .close = 1500}});
    Engine::AudioOutput::OpenLoopback();
    // The sea is there from the start; the pile is whole after three seconds of four.
    const auto showsYellowStone = [] { return Testing::Screenshot()->At(265, 555).b < 120; };
    RunFor(0.1s);
    EXPECT_GT(Testing::Screenshot()->At(10, 760).b, 180);
    EXPECT_FALSE(showsYellowStone());
    EXPECT_GT(Testing::MixLevel(), 0.005);
    // The game's time stands still during the ad, while the video and the countdown go on.
    EXPECT_EQ(Engine::Time::TimeScale(), 0);
    EXPECT_EQ(TextOf("SkipButton/Seconds"), "5");
    RunFor(3s);
    EXPECT_TRUE(showsYellowStone());
    Testing::Snapshot("promotion-video");
    Press("AudioButton");
    EXPECT_TRUE(IsShowing("AudioButton/Off"));
    // This passes the four seconds of the video, so the missing stone shows that it began again.
    // At a little over four seconds, the skip button's five are not up yet.
    RunFor(1s);
    EXPECT_FALSE(showsYellowStone());
    EXPECT_LT(Testing::MixLevel(), 0.0001);
    EXPECT_FALSE(IsShowing("SkipButton/Button"));

    RunFor(1s);
    Press("SkipButton/Button");
    RunFor(1.1s);
    EXPECT_FALSE(IsShowing("Video State GB"));
    EXPECT_LT(Testing::Screenshot()->At(10, 480).g, 60);
    Press("InfoButton/Toggle");
    Testing::Snapshot("promotion-image");
    EXPECT_THAT(m_heard, ElementsAre("started"));
    Press("Image State GB/CloseButton/Button");
    EXPECT_THAT(m_heard, ElementsAre("started", "finished"));
    EXPECT_THAT(Logged("ad_touches", "app_ad_stage_index"), ElementsAre(1, 2));
    // Each stage has its own map with two presses: sound and skip in the first, information and
    // close in the second.
    EXPECT_THAT(Logged("ad_touches", "app_ad_data"), ElementsAre(HeatMap({0, 49}), HeatMap({45, 4})));
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
}

TEST_F(PromotionStages, LinksKeepTheStageOnScreenAndOnlyTheStoreCountsAsAClick) {
    ShowStages({{.duration = 10000}});
    Step();
    Press("CTA_prefab");
    Press("CTA_prefab");
    Press("InfoButton/Toggle");
    Press("InfoButton/Policy");
    EXPECT_THAT(m_openedUrls, ElementsAre(STORE, STORE, PRIVACY));
    EXPECT_THAT(m_heard, ElementsAre("started", "clicked", "clicked"));
    // Each press on the store link closes a partition, so there are two maps with one press each
    // instead of one map with two.
    EXPECT_THAT(Logged("ad_touches", "app_ad_partition_index"), ElementsAre(0, 1));
    EXPECT_THAT(Logged("ad_touches", "app_ad_data"), ElementsAre(HeatMap({42}), HeatMap({42})));
    EXPECT_EQ(Engine::Scenes::Get().Find("OrlindeURL"), nullptr);

    // The 30 seconds of the pause are three times the stage's duration and must not count towards
    // it.
    Pause();
    RunFor(30s);
    Resume();
    RunFor(9s);
    EXPECT_FALSE(HasFinished());
    RunFor(1s);
    EXPECT_TRUE(HasFinished());
}

// At four frames a second the duration of 2000 ms ends with the eighth frame, the one in which the
// button is released. The next stage lasts 9 seconds, so a log entry for it within the following
// second could only come from a second skip.
TEST_F(PromotionStages, ADurationThatRunsOutAsSkipIsPressedDoesNotSkipTheNextStage) {
    m_frameRate = 4;
    ShowStages({{.skip = 1000, .duration = 2000}, {.duration = 9000}});
    Step(6);
    Press("SkipButton/Button");  // released in the eighth frame
    RunFor(1s);
    EXPECT_THAT(Logged("ad_touches", "app_ad_stage_index"), ElementsAre(1));
}

TEST_F(PromotionStages, NoCreativeLeavesThePlayerStuck) {
    const std::string trailer = ShippedContent(TRAILER);
    // All five files are served before the first pass, as the whole list is built first. They can
    // be downloaded but hold no complete picture or video.
    for (const std::string& url :
         {Serve("empty.png", ""), Serve("text.jpg", "<h1>Not found</h1>"),
          Serve("cut.jpg", ShippedContent(POSTER).substr(0, 900)), Serve("text.mp4", "<h1>Not found</h1>"),
          Serve("cut.mp4", trailer.substr(0, trailer.size() / 3))}) {
        SCOPED_TRACE(url);
        // Times below a second count as none, so there is only the close button that every such stage gets.
        ShowStages({{.url = url, .skip = 999}});
        // The close button comes after five seconds: not yet at 4.9, but there at 5.1.
        RunFor(4.9s);
        EXPECT_FALSE(IsShowing("CloseButton/Button"));
        RunFor(0.2s);
        Press("CloseButton/Button");
        EXPECT_THAT(m_heard, ElementsAre("started", "finished"));
    }
}

TEST_F(PromotionStages, AFileThatVanishesDuringTheShowLeavesTheControlsWorking) {
    ShowStages({{.duration = 1000}, {.url = TRAILER, .duration = 1000}, {.close = 1000}});
    // Removed once the show has begun, so the later stages find their files gone. Two durations
    // and the close time make three seconds, just under the wait below.
    for (const char* url : {POSTER, TRAILER}) std::filesystem::remove(Vodevudu::Core()->GetCachedResource(url));
    RunFor(3.2s);
    Press("CloseButton/Button");
    EXPECT_TRUE(HasFinished());
}

}  // namespace
