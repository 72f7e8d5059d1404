/*
 * Plays rewarded videos against a scripted SDK and checks what the caller, the analytics and the
 * game get from them. Where a test needs a script, it puts one into m_scripts before StartAds,
 * then asks for a video and lets time pass with RunFor. RequestVideo leaves its answer in
 * m_results, while Logged gives one field of the events of one name.
 */
#include "ads/AdsTest.h"
#include "core/events/AdEvents.h"
#include "core/ui/PopUpBase.h"
#include "platform/sdk/Sdks.h"
#include "support/Screenshot.h"

namespace {

using Rewarded = Testing::AdsTest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using TQCore::UI::PopUpBase;
using enum TQAds::Ads::VideoResult;

// The reward cases bracket the wait after a close: a reward 0.3 s late still pays, one 0.6 s late
// does not. The load cases do the same for the blocker: a load after 4 s plays only with it, one
// after 7 s with neither setting.
TEST_F(Rewarded, WhateverTheSdkDoesTheCallerIsAnsweredOnceAndPaidOnlyForAWatchedVideo) {
    const struct {
        const char* name;
        Script script;
        bool closedEarly;
        VideoResult withBlocker;
        VideoResult withoutBlocker;
    } cases[] = {
        {"reward before the close", {}, false, Finished, Finished},
        {"reward just after the close", {.rewardDelay = 0.3f}, false, Finished, Finished},
        {"reward long after the close", {.rewardDelay = 0.6f}, false, Skipped, Skipped},
        {"closed early", {}, true, Skipped, Skipped},
        {"no fill", {.fill = false}, false, Failed, Failed},
        {"late load", {.loadDelay = 4}, false, Finished, Failed},
        {"load after the last attempt", {.loadDelay = 7}, false, Failed, Failed},
        {"show failure", {.showError = 7}, false, Failed, Failed},
        {"offline", {.showError = 520}, false, FailedNoInternet, FailedNoInternet},
    };
    for (const bool blocker : {true, false}) {
        PatchSettings(fmt::format(R"({{"adSettings": {{"rewardAdBlockerSettings": {{"enabled": {}}}}}}})", blocker));
        for (const auto& test : cases) {
            SCOPED_TRACE(fmt::format("{}, blocker {}", test.name, blocker));
            m_scripts[VIDEO_UNIT] = test.script;
            StartAds();
            RequestVideo();
            RunFor(1s);
            if (test.closedEarly) Press("AdCloseButton");
            // With the second before it this makes 11 s, longer than the slowest load of 7 s, so a
            // second answer would be in m_results by now.
            RunFor(10s);
            EXPECT_THAT(m_results, ElementsAre(blocker ? test.withBlocker : test.withoutBlocker));
            ExpectGameToGoOn();
        }
    }
}

TEST_F(Rewarded, AVideoSilencesTheGameAndIsReportedUnderOneId) {
    m_scripts[VIDEO_UNIT] = {.revenue = 0.25, .revenueDelay = 5};
    StartAds();
    RequestVideo();
    RunFor(1.5s);
    Testing::Snapshot("SampleVideo");
    EXPECT_TRUE(Ads().IsAdShowing());
    EXPECT_FALSE(IsAudible());
    Press("AdPicture");
    RunFor(5s);

    EXPECT_THAT(Logged("ad_reward", "app_ad_type"), ElementsAre("shown", "clicked", "rewarded"));
    // Each also accepts an empty list; the three events demanded above keep this from passing on
    // nothing.
    EXPECT_THAT(Logged("ad_reward", "app_ad_location"), testing::Each("bonus"));
    const Platform::Json id = Logged("ad_impression_early", "app_ad_unique_id").at(0);
    // With a null id the comparisons below would pass for events that all lack one.
    ASSERT_FALSE(id.IsNull());
    EXPECT_THAT(Logged("ad_reward", "app_ad_unique_id"), testing::Each(id));
    EXPECT_THAT(Logged("ad_impression", "app_ad_unique_id"), ElementsAre(id)) << "paid after the next video loaded";
    EXPECT_THAT(Logged("ad_impression", "app_ad_publisher_revenue"), ElementsAre(0.25));
    EXPECT_THAT(Logged("ad_impression", "app_ad_unit_format"), ElementsAre("reward"));
}

TEST_F(Rewarded, ARewardThatCameTooLateDoesNotPayForTheNextVideo) {
    m_scripts[VIDEO_UNIT] = {.rewardDelay = 1};
    StartAds();
    RequestVideo();
    RunFor(5s);
    // If the first video's late reward were kept, this one would answer Finished although it is
    // closed early.
    RequestVideo();
    RunFor(1s);
    Press("AdCloseButton");
    RunFor(1s);
    EXPECT_THAT(m_results, ElementsAre(Skipped, Skipped));
}

TEST_F(Rewarded, ASecondRequestReplacesTheFirstAndItsBlocker) {
    m_scripts[VIDEO_UNIT] = {.fill = false};
    StartAds();
    Ads().ShowRewardAd("bonus", [](VideoResult) { ADD_FAILURE() << "the replaced request was answered"; });
    RunFor(2s);
    RequestVideo();
    // 4.9 s and then 0.2 s put the failure about 5 s after the second request, not after the
    // first, which is 2 s older.
    RunFor(4.9s);
    Testing::Snapshot("RewardAdBlocker");
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 1);
    EXPECT_THAT(m_results, IsEmpty()) << "the overtime lasts a second at least";
    RunFor(0.2s);
    EXPECT_THAT(m_results, ElementsAre(Failed));
    EXPECT_THAT(Logged("no_fill", "app_ad_unit_format"), ElementsAre("reward", "reward"));
    ExpectGameToGoOn();
}

TEST_F(Rewarded, ClosingTheBlockerFailsTheRequest) {
    m_scripts[VIDEO_UNIT] = {.loadDelay = 4};
    StartAds();
    RequestVideo();
    PressBack();
    EXPECT_THAT(m_results, ElementsAre(Failed));
    // Runs past the load at 4 s, which must not start a video any more.
    RunFor(6s);
    EXPECT_EQ(m_adsStarted, 0);
}

TEST_F(Rewarded, ARequestMadeInsideTheCallbackIsAnswered) {
    StartAds();
    Ads().ShowRewardAd("bonus", [this](VideoResult) { RequestVideo(); });
    RunFor(10s);
    // Only the inner request writes to m_results, hence one answer for two ads.
    EXPECT_THAT(m_results, ElementsAre(Finished));
    EXPECT_EQ(m_adsStarted, 2);
}

TEST_F(Rewarded, AFailingListenerDoesNotCostTheRewardAndEveryFifthAdIsCounted) {
    struct Recorder : Platform::AnalyticsSdk {
        void LogEvent(std::string_view name) override { events.emplace_back(name); }
        std::vector<std::string> events;
    };
    const auto recorder = std::make_shared<Recorder>();
    BeforeEveryStart([&] {
        Engine::Provide<Platform::AnalyticsSdk>(recorder);
        TQAds::Ads::AdEvents::Get().RewardAdShown.Add(this, [](auto&&) { throw std::runtime_error("listener"); });
    });
    for (int run = 0; run < 3; ++run) {
        StartAds();
        WatchInterstitial();
        RequestVideo();
        RunFor(4s);
        EXPECT_THAT(m_results, ElementsAre(Finished));
    }
    // Two ads in each of three runs make six, and the fifth is the interstitial of the last run. A
    // count that began again at each start would stop at 2 and log nothing.
    EXPECT_THAT(recorder->events, ElementsAre("ads_watched_5"));
}

}  // namespace
