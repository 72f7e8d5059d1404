/*
 * Checks interstitials from request to answer: who is answered and when, which rule turns a
 * request down, which unit is chosen, and how loads are retried and timed. Most tests script the
 * units or patch the settings, call `StartAds`, make a request and then compare callbacks with
 * logged events. Time is part of each pacing check, so the `RunFor` and `AdvanceClock` calls
 * between two requests can't be moved or merged without recalculating the limits.
 */
#include "ads/AdsTest.h"
#include "ads/providers/MAXImpressionDataWrapper.h"
#include "core/events/AdEvents.h"
#include "core/ui/PopUpBase.h"
#include "support/Screenshot.h"

namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using TQAds::Ads::AdEvents;
using TQCore::UI::PopUpBase;

class Interstitial : public Testing::AdsTest {
protected:
    /// Why a request is turned down now; null when it is not, and then the ad has been watched.
    Platform::Json Rejection(const std::string& location = LOCATION) {
        // Drops earlier events, so a cause found below belongs to this request. Tests that still
        // need older events must read them first.
        m_events.clear();
        RequestInterstitial(location);
        const auto causes = Logged("ad_show_rejected", "generic_string_1");
        // A rejection is logged during the request and costs no time, whereas an accepted request
        // takes 3 s. The pacing test counts on both.
        if (causes.empty()) RunFor(3s);
        return causes.empty() ? nullptr : causes.front();
    }
};

TEST_F(Interstitial, WhateverTheSdkDoesTheCallerIsAnsweredOnce) {
    // The last two numbers are the ads that start without and with the double system. A pair means
    // two ads but still one answer to the caller.
    const struct {
        const char* name;
        Script script;
        int adsAlone;
        int adsInPairs;
    } cases[] = {
        {"shown", {}, 1, 2},
        {"slow to start", {.showDelay = 1}, 1, 2},
        {"no fill", {.fill = false}, 0, 0},
        {"late load", {.loadDelay = 4}, 0, 0},
        {"show failure", {.showError = 7}, 0, 0},
        {"slow show failure", {.showDelay = 1, .showError = 7}, 0, 0},
        {"offline", {.showError = 520}, 0, 0},
    };
    for (const bool pairs : {false, true}) {
        // Doubled braces are literal ones for `fmt`, and the bool prints as `true` or `false`,
        // which is valid JSON.
        PatchSettings(fmt::format(R"({{"adSettings": {{"enableDoubleIntSystem": {}}}}})", pairs));
        for (const auto& test : cases) {
            SCOPED_TRACE(fmt::format("{}, pairs {}", test.name, pairs));
            ScriptInterstitials(test.script);
            StartAds();
            RequestInterstitial();
            RunFor(10s);
            EXPECT_EQ(m_interstitialAnswers, 1);
            EXPECT_EQ(m_adsStarted, pairs ? test.adsInPairs : test.adsAlone);
            ExpectGameToGoOn();
        }
    }
}

TEST_F(Interstitial, TheGameIsStillUntilTheAdIsClosed) {
    StartAds();
    RequestInterstitial();
    RunFor(1s);
    Testing::Snapshot("SampleInterstitial");
    EXPECT_FALSE(IsAudible());
    EXPECT_FALSE(GameHearsPointer());
    // Coming on screen is not yet an answer; the callback runs when the ad is closed.
    EXPECT_EQ(m_interstitialAnswers, 0);
    Press("AdCloseButton");
    EXPECT_EQ(m_interstitialAnswers, 1);
    EXPECT_THAT(Logged("ad_interstitial", "app_ad_type"), ElementsAre("shown", "closed"));
    EXPECT_THAT(Logged("ad_interstitial", "app_ad_context"), Each("MAX"));
}

TEST_F(Interstitial, PacingNamesTheFirstRuleInTheWay) {
    PatchSettings(R"({"adSettings": {
        "firstTimeInterstitialStartDelay": 8000, "interstitialStartDelay": 4000, "interstitialGlobalCoolDown": 30000,
        "rewardAdInterstitialCooldown": 20000,
        "interstitialLocationSettings": [{"location": "world_end", "canShow": true, "cooldown": 60000},
                                         {"location": "off"}, {"location": "off", "canShow": true},
                                         {"location": "retry", "canShow": true}]}})");
    StartAds();
    RunFor(3s);
    // About 5.5 s after the start, below the 8 s of a first boot. The delay is named even for an
    // unknown location, so it is tested before the location.
    EXPECT_EQ(Rejection("unknown"), "START_DELAY");
    RunFor(3s);
    // `world` is merely the beginning of `world_end`: names must match in full.
    EXPECT_EQ(Rejection("world"), "LOCATION_NOT_FOUND");
    // Listed twice, first without `canShow` and then with it. The first entry decides.
    EXPECT_EQ(Rejection("off"), "LOCATION_DISABLED");
    EXPECT_EQ(Rejection(), nullptr);
    EXPECT_EQ(Rejection("retry"), "GLOBAL_COOLDOWN");
    AdEvents::SendRewardAdShownEvent("bonus");
    // The global cool-down of 30 s is still running too, so the reward rule comes before it.
    EXPECT_EQ(Rejection("retry"), "REWARD_AD_COOLDOWN");
    AdvanceClock(30s);
    // Some 33 s after the ad, the global 30 s are over but the 60 s of `world_end` are not.
    // `retry` sets no cool-down of its own and may show.
    EXPECT_EQ(Rejection(), "LOCATION_COOLDOWN");
    EXPECT_TRUE(Ads().CanShowInterstitialAd("retry"));

    // A cross promotion restarts the global cool-down. By the next check the location's 60 s have
    // passed, so the global rule alone decides.
    AdEvents::SendCrossPromotionAdShownEvent("boot");
    AdvanceClock(30s);
    EXPECT_EQ(Rejection(), "GLOBAL_COOLDOWN") << "a time equal to its limit fails";
    AdvanceClock(1s);
    EXPECT_EQ(Rejection(), nullptr);

    StartAds();
    // 2.5 s are below the later boot's 4 s; after 3 s more, 5.5 s pass although they would fail
    // the first boot's 8 s.
    EXPECT_EQ(Rejection(), "START_DELAY");
    RunFor(3s);
    EXPECT_EQ(Rejection(), nullptr) << "a later boot has the shorter delay and no memory";

    PatchSettings(R"({"adSettings": null})");
    StartAds();
    EXPECT_EQ(Rejection(), "GAME_SETTINGS_MISSING");
}

TEST_F(Interstitial, AFailedShowDoesNotSpareTheNextRequestTheCoolDown) {
    PatchSettings(R"({"adSettings": {"enableDoubleIntSystem": true, "interstitialGlobalCoolDown": 30000}})");
    ScriptInterstitials({.showError = 7});
    StartAds();
    WatchInterstitial();
    // Starts the cool-down after the failed show. With pairs on, the next request must not slip
    // past it as if it were the second ad of a pair.
    AdEvents::SendCrossPromotionAdShownEvent("boot");
    EXPECT_EQ(Rejection(), "GLOBAL_COOLDOWN");
}

TEST_F(Interstitial, AReplacedRequestLeavesNoPopUpBehind) {
    StartAds();
    Ads().ShowInterstitialAd(LOCATION, [] { ADD_FAILURE() << "the replaced request was answered"; });
    // Takes the place of the request above within the same step, so one answer is expected for the
    // two calls.
    RequestInterstitial();
    RunFor(1s);
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 0);
    RunFor(4s);
    EXPECT_EQ(m_interstitialAnswers, 1);
    ExpectGameToGoOn();
}

TEST_F(Interstitial, TheClearPopUpCanBeClosedAndMakesWayForTheNext) {
    ScriptInterstitials({.showDelay = 3});
    StartAds();
    RequestInterstitial();
    RunFor(1s);
    Testing::Snapshot("ClearInterstitialPopUp");
    Press("StopWaitingButton");
    // Giving up the wait answers the caller at once, before the ad's 3 s delay is over.
    EXPECT_EQ(m_interstitialAnswers, 1);
    // Lets the delayed ad run its course. It must add no answer, which the final count of 2
    // confirms: one for the stopped request, one for the later two.
    RunFor(6s);

    RequestInterstitial();
    RunFor(1s);
    RequestInterstitial();
    RunFor(1s);
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 1);
    RunFor(6s);
    EXPECT_EQ(m_interstitialAnswers, 2);
    ExpectGameToGoOn();
}

TEST_F(Interstitial, TheUnitThatPaysMostIsShown) {
    const struct {
        Script first;
        Script second;
        std::vector<Platform::Json> shown;
    } cases[] = {
        {{.revenue = 0.5}, {.revenue = 0.5}, {FIRST_UNIT}},
        {{.revenue = 0}, {.revenue = 0.3}, {SECOND_UNIT}},
        {{.loadDelay = 60}, {.revenue = 0.3}, {SECOND_UNIT}},
        {{.loadDelay = 60}, {.revenue = 0}, {}},
    };
    for (const auto& test : cases) {
        m_scripts = {{FIRST_UNIT, test.first}, {SECOND_UNIT, test.second}};
        StartAds();
        WatchInterstitial();
        EXPECT_EQ(Logged("ad_impression", "app_ad_unit_id"), test.shown);
    }
}

TEST_F(Interstitial, AnAdKeepsItsRecordWhenABetterOneLoadsMeanwhile) {
    // The second unit loads at about 3.5 s, roughly a second into the first unit's ad, and is
    // worth more. The first ad's later events must still carry its own id.
    m_scripts = {{FIRST_UNIT, {.revenueDelay = 1.9f}}, {SECOND_UNIT, {.revenue = 9, .loadDelay = 3.5f}}};
    StartAds();
    WatchInterstitial();
    const Platform::Json id = Logged("ad_impression_early", "app_ad_unique_id").at(0);
    EXPECT_THAT(Logged("ad_impression", "app_ad_unique_id"), ElementsAre(id));
    EXPECT_THAT(Logged("ad_interstitial", "app_ad_unique_id"), ElementsAre(id, id));
}

TEST_F(Interstitial, FailedLoadsAreRetriedEverLaterUpToAMinute) {
    m_frameRate = 10;
    // Without a second unit, each failure in the list belongs to the first.
    m_configuration.Set("secondInterstitialUnitId", "");
    ScriptInterstitials({.fill = false, .loadDelay = 0});
    std::vector<int> waits;
    double last = 0;
    // Registered in the start hook, because the first failure comes right at the start, before
    // `StartAds` returns.
    BeforeEveryStart([&] {
        TQAds::Mediation::MediationEvents::Get().Interstitial.LoadFailed.Add(this, [&](auto&&...) {
            const double now = Engine::Time::GameTime();
            waits.push_back(static_cast<int>(now - std::exchange(last, now)));
        });
    });
    StartAds();
    RunFor(200s);
    // Doubles from 2 to 64 and stays there. These waits add up to 190 s of about 202, so the next
    // failure would be too late to count.
    EXPECT_THAT(waits, ElementsAre(0, 2, 4, 8, 16, 32, 64, 64));
}

TEST_F(Interstitial, ALoadsDurationLeavesOutEachPauseOnce) {
    StartWithoutScene();
    TQAds::Ads::MAXImpressionDataWrapper record;
    record.StartLoad();
    // A resume without a pause before it must change nothing.
    record.DoOnApplicationPause(false);
    AdvanceClock(1s);
    record.DoOnApplicationPause(true);
    AdvanceClock(10s);
    record.DoOnApplicationPause(false);
    record.DoOnApplicationPause(false);
    AdvanceClock(1s);
    record.AdLoaded({});
    // 12 s pass, 10 of them paused, which leaves 2000 ms. The second resume must not deduct the
    // pause again.
    EXPECT_EQ(record.GetLoadDuration(), 2000);
}

TEST_F(Interstitial, EachFormatTakesTheFirstUsableProviderOfItsWaterfall) {
    // Provider names are case-sensitive: `max` matches nothing, while the reward list skips
    // `other` and reaches `MAX`.
    PatchSettings(R"({"adPlacementProviderWaterfall": {"interstitial": ["max"], "reward": ["other", "MAX"]}})");
    StartAds();
    EXPECT_EQ(Rejection(), "PROVIDER_NOT_READY");
    EXPECT_TRUE(Ads().CanShowRewardAd("bonus"));
}

}  // namespace
