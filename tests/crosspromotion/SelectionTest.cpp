/*
 * Checks which ad is selected, when it may beat a given revenue, and what a restart, a setting or
 * a failed download changes. Most tests write a catalogue with Offer, start the app and then
 * question the manager, while the test of the draw fills a catalogue directly. Settings patches
 * add up within a test and are made before the start that should read them. Where chance is
 * involved, shares over many draws are compared with a tolerance.
 */
#include "core/events/GameSettingsEvents.h"
#include "core/events/MediationEvents.h"
#include "crosspromotion/PromotionAdTest.h"
#include "engine/Modules.h"
#include "platform/storage/Files.h"

namespace {

using Platform::Json;
using ::testing::ElementsAre;

// With a share of 0.4 the standard deviation over 3000 draws is about 0.009, so the tolerance of
// 0.03 used below is more than three times that. Fewer draws would make the tests fail by chance.
constexpr int DRAWS = 3000;

class PromotionSelection : public Testing::PromotionAdTest {
protected:
    static void Show() { Manager().ShowInterstitialAd("impression", false, {}); }
};

// The current LTV of 2 just meets the minimum of "open", so its bid of 0.5 decides: it wins at
// 0.25 and at 0.5, but not a trace above. "locked" bids 0.1 against 0.05 and still loses, as its
// minimum is 2.75. A revenue of -1 stands for an unknown one and is never beaten, and no banner is
// on offer.
TEST_F(PromotionSelection, ABidWinsWhenItMeetsAKnownRevenueAndThePlayerHasEarnedEnough) {
    Offer({{.name = "open", .bid = 0.5, .minLtv = 2}, {.name = "locked", .bid = 0.1, .minLtv = 2.75, .adType = "rv"}},
          2);
    StartAndDownload();
    const struct {
        AdType type;
        double revenue;
        bool wins;
    } CASES[] = {
        {AdType::INTERSTITIAL, 0.25, true},
        {AdType::INTERSTITIAL, 0.5, true},
        {AdType::INTERSTITIAL, 0.5 + 1e-12, false},  // equal, were it narrowed to a float
        {AdType::INTERSTITIAL, -1, false},
        {AdType::REWARD, 0.05, false},
        {AdType::BANNER, 0, false},
    };
    for (const auto& [type, revenue, wins] : CASES) EXPECT_EQ(Manager().CanDisplayAd(type, revenue), wins) << revenue;
    EXPECT_FALSE(Manager().CanDisplayInterstitialAd(nullptr));

    auto& mediation = TQAds::Mediation::MediationEvents::Get();
    // Revenue from all three ad types adds to the LTV: 2 + 0.25 + 0.25 is 2.5, still short of
    // 2.75, and the banner's 0.25 reaches it exactly. These values are exact in binary, so
    // rounding cannot upset the comparison.
    mediation.Interstitial.RevenuePaid.Raise("other", {.revenue = 0.25});
    mediation.Rewarded.RevenuePaid.Raise("other", {.revenue = 0.25});
    EXPECT_FALSE(Manager().CanDisplayAd(AdType::REWARD, 0.05));
    mediation.Banner.RevenuePaid.Raise("other", {.revenue = 0.25});
    EXPECT_TRUE(Manager().CanDisplayAd(AdType::REWARD, 0.05));
}

TEST_F(PromotionSelection, TheDrawFollowsBidsAndProbabilities) {
    using namespace TQXPromo::XPromoAds;
    // In the first case "a" outbids "b" and takes its 0.3, "b" is ordered and takes the remaining
    // 0.7, and "low" gets nothing. In the second, 0.1 against 0.3 makes a quarter, and the type in
    // capitals does not count. In the third, 1 and 3 are divided by their sum of 4, which leaves
    // nothing for "ordered".
    const struct {
        const char* name;
        std::vector<Ad> ads;
        double shareOfA;  // and "b" has the rest
    } CASES[] = {
        {"an ordered ad takes what the higher bids leave",
         {{"low", "testing", 0.2, 0.5}, {"b", "ml", 0.5}, {"a", "boost", 0.8, 0.3}},
         0.3},
        {"alone, probabilities are weights",
         {{"a", "testing", 0.8, 0.1}, {"b", "testing", 0.5, 0.3}, {"off", "TESTING", 0.9, 1}},
         0.25},
        {"a sum above one is scaled down",
         {{"a", "testing", 0.9, 1}, {"b", "testing", 0.8, 3}, {"ordered", "ml", 0.1}},
         0.25},
    };
    Start();
    // One creative can back all entries because neither it nor they are given a creative ID, and
    // the winner is told by its campaign ID.
    const auto creative = std::make_shared<XPromoCreative>();
    for (const auto& [name, ads, shareOfA] : CASES) {
        XPromoStruct campaigns;
        for (const Ad& ad : ads) {
            // Unlike in Offer, "ml" entries go into the weighted list too, so the draw has to go
            // by the type and not by the list.
            XPromoCampaign& entry = campaigns.weightedCampaigns.emplace_back();
            entry.campaignID = ad.name;
            entry.type = ad.campaignType;
            entry.bid = static_cast<float>(ad.bid);
            entry.probability = static_cast<float>(ad.probability);
        }
        XPromoCatalogue catalogue;
        ASSERT_TRUE(catalogue.Add(campaigns, {creative}));
        std::map<std::string, double> wins;
        for (int draw = 0; draw < DRAWS; ++draw) ++wins[catalogue.Draw(AdType::BANNER)->Campaign()->campaignID];
        EXPECT_NEAR(wins["a"] / DRAWS, shareOfA, 0.03) << name;
        // The exact sum shows that no draw went to a third ad, which the tolerance above would let
        // through.
        EXPECT_EQ(wins["a"] + wins["b"], DRAWS) << name;
    }
}

// The probabilities add up to 0.4, and in the other 0.6 of the calls no ad competes. The revenue
// of 0.01 is below both bids, so only the draw decides, and each call has to draw anew.
TEST_F(PromotionSelection, TestingAdsAloneCompeteOnlyAsOftenAsTheirProbabilitiesSay) {
    Offer({{"a", "testing", 0.8, 0.1}, {"b", "testing", 0.5, 0.3}});
    StartAndDownload();
    double wins = 0;
    for (int draw = 0; draw < DRAWS; ++draw) wins += Manager().CanDisplayAd(AdType::INTERSTITIAL, 0.01);
    EXPECT_NEAR(wins / DRAWS, 0.4, 0.03);
}

TEST_F(PromotionSelection, AnOrderedCampaignRunsOnceAndReportsEachImpression) {
    PatchSettings(R"({"xPromoSettings": {"simulationMode": true}})");
    Offer({{.name = "ad", .entries = 2}});
    StartAndDownload();
    // Two entries allow two shows, and the third finds nothing loaded.
    for (int show = 0; show < 3; ++show)
        Manager().ShowInterstitialAd("impression", false, [] { ADD_FAILURE() << "only simulated"; });

    EXPECT_THAT(m_heard, ElementsAre("started", "finished", "started", "finished",
                                     "failed No INTERSTITIAL ad is loaded. This shouldn't happen."));
    EXPECT_THAT(Logged("xpromo_impression", "app_campaign_impression_index"), ElementsAre(1, 2));
    EXPECT_THAT(Logged("xpromo_impression", "app_ad_impressions_count"), ElementsAre(1, 2));
    // Starting again clears the logged events, so the impressions are checked before this. The
    // count of 2 survives the restart, yet the ordered ad can be selected again.
    StartAndDownload();
    EXPECT_EQ(Manager().GetImpressionsCount(), 2);
    EXPECT_EQ(Selected(), "ad");
}

// A probability of 1 takes chance out of the draw. Each run shows one entry and logs its index, 1
// and then 2, so the place in the campaign has to outlive the restart. The third run finds the
// campaign resting.
TEST_F(PromotionSelection, ATestingCampaignKeepsItsPlaceAndItsRestAcrossRuns) {
    PatchSettings(R"({"xPromoSettings": {"simulationMode": true, "testingAdsResetTime": 3600}})");
    Offer({{.name = "ad", .campaignType = "testing", .probability = 1, .entries = 2}});
    for (const int expectedEntry : {1, 2}) {
        StartAndDownload();
        Show();
        EXPECT_THAT(Logged("xpromo_impression", "app_campaign_impression_index"), ElementsAre(expectedEntry));
    }
    StartAndDownload();
    EXPECT_EQ(Selected(), "");

    // An hour is the 3600 seconds set as the reset time. The clock has to move before the event,
    // which makes the manager look at the campaign again.
    AdvanceClock(1h);
    TQGameSettings::GameSettings::GameSettingsEvents::SendGameSettingsUpdatedEvent();
    EXPECT_TRUE(Manager().IsInterstitialAdAvailable());
}

TEST_F(PromotionSelection, TheSettingsCanHoldPromotionsBack) {
    Offer({{.name = "ad"}, {.name = "reward", .adType = "rv"}});
    PatchSettings(R"({"xPromoSettings": {"onlyNoFillMode": true, "rewardNoFillAllowed": false}})");
    StartAndDownload();
    // The ad is loaded and available, but may not compete with an ad that pays, however little.
    EXPECT_TRUE(Manager().IsInterstitialAdAvailable());
    EXPECT_FALSE(Manager().CanDisplayAd(AdType::INTERSTITIAL, 0.01));
    Manager().ShowRewardAd("impression", true, {});
    EXPECT_THAT(m_heard, ElementsAre("reward failed 2 REWARD no fill ads are not allowed."));

    // The second patch sets the memory size back to 0, so that its empty selection is due to
    // enableXPromo alone.
    for (const char* patch : {R"({"xPromoSettings": {"systemMemorySize": 4097}})",
                              R"({"xPromoSettings": {"systemMemorySize": 0, "enableXPromo": false}})"}) {
        PatchSettings(patch);
        StartAndDownload();
        EXPECT_EQ(Selected(), "") << patch;
    }
}

// The three highest bids each have two stages that cannot load, so an ad may fail twice but must
// take only itself off the list. That leaves "good" and "spare", the two in the priority list.
TEST_F(PromotionSelection, EachAdThatCannotLoadCostsOnlyItself) {
    const std::string gif = Serve("moving.gif", "GIF89a");
    Offer({{.name = "gifs", .bid = 9, .stages = {{gif}, {gif}}},
           {.name = "missing", .bid = 8, .stages = {{POSTER}, {"gone.png"}, {"gone.mp4"}}},
           {.name = "nameless", .bid = 7, .stages = {{""}, {""}}},
           {.name = "good", .bid = 2},
           {.name = "spare", .bid = 1}});
    StartAndDownload();
    EXPECT_EQ(Selected(), "good");
    EXPECT_TRUE(Manager().IsInterstitialAdAvailable());

    // Forcing picks "spare" although "good" bids more.
    Manager().ForceAdSelection("spare");
    const Json description = Manager().GenerateHashTable();
    EXPECT_NE(description.Find("ads priority list")->Find("INTERSTITIAL (2)"), nullptr);
    EXPECT_EQ(
        *description.Find("selected ads")->Find("INTERSTITIAL - spare")->Find("current campaign")->Find("clickUrl"),
        STORE);
}

// Points the app at an empty modules folder before the first scene. The folder belongs to the
// fixture, so files put there are still present after a restart.
struct PromotionWithoutModules : PromotionSelection {
    void BeforeFirstScene() override {
        PromotionSelection::BeforeFirstScene();
        Engine::Modules::Folder::Get().path = m_modules.Path();
    }

    Testing::TemporaryFolder m_modules;
};

// The video and the page outbid the picture, yet must not be selected, even though the first stage
// of "video" is a picture that could be shown. The first pass has no module files, the second has
// files that are not libraries.
TEST_F(PromotionWithoutModules, AnAdThatNeedsOneIsNeverOnOffer) {
    Offer({{.name = "video", .bid = 3, .stages = {{POSTER}, {TRAILER}}},
           {.name = "page", .bid = 2, .stages = {{"promotions/mothlamp-playable.html"}}},
           {.name = "picture"},
           {.name = "rewarded video", .adType = "rv", .stages = {{TRAILER}}}});
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "damaged" : "missing");
        for (const char* file : {"libtrackmire-video.so", "libtrackmire-webview.so"}) {
            if (damaged) Platform::WriteFileAtomically(m_modules.Path() / file, "rubbish");
        }
        StartAndDownload();
        EXPECT_EQ(Selected(), "picture");
        EXPECT_TRUE(Manager().IsInterstitialAdAvailable());
        EXPECT_FALSE(Manager().IsRewardAdAvailable());
    }
    EXPECT_THAT(m_log.Text(), testing::HasSubstr("libtrackmire-video.so"));
}

// The intercept keeps the answer to the one slow download, so it can fail while the reward ad is
// on screen. The reward's stage lasts 1000 ms, so two seconds are enough for it to end.
TEST_F(PromotionSelection, AnotherTypesFailedDownloadDoesNotLoseTheReward) {
    Platform::HttpCallback slowDownload;
    m_intercept = [&](const Platform::HttpRequest& request, Platform::HttpCallback answer) {
        if (request.url.ends_with("slow.png")) slowDownload = std::move(answer);
        return request.url.ends_with("slow.png");
    };
    Offer({{.name = "slow", .stages = {{"slow.png"}}}, {.name = "reward", .adType = "rv"}});
    StartAndDownload();
    Manager().ShowRewardAd("impression", false, {});
    slowDownload(Platform::HttpResponse::Failure("Connection reset"));
    RunFor(2s);
    EXPECT_EQ(Selected(), "");
    EXPECT_THAT(m_heard, ElementsAre("reward started", "rewarded"));
}

// The repeated ID costs the whole catalogue, "other" included, but the LTV that came with it is
// still taken over.
TEST_F(PromotionSelection, ADuplicateCreativeRejectsTheAnswer) {
    Offer({{.name = "twice"}, {.name = "twice"}, {.name = "other"}}, 3);
    StartAndDownload();
    EXPECT_EQ(Selected(), "");
    EXPECT_EQ(Manager().GetCurrentLtv(), 3);
}

}  // namespace
