/*
 * Sets promotions against sample paid ads and checks which of them shows, both for interstitials
 * and for reward videos. Each case decides what the paid ads bring or whether they fill, starts
 * the app, and asks for ads through the facade as the game does. The paid script is copied into
 * the SDK before each start, so m_paidAds has to be set before StartAndDownload.
 */
#include "ads/sdk/SampleMediationSdk.h"
#include "core/facade/access/AdsAccess.h"
#include "crosspromotion/PromotionAdTest.h"
#include "platform/config/Configuration.h"
#include "platform/storage/Files.h"

namespace {

using ::testing::ElementsAre;
using TQAds::Ads::VideoResult;
using TQAds::Mediation::SampleMediationSdk;

/// Promotions against the sample paid ads, asked for as the game asks.
class PromotionCompetition : public Testing::PromotionAdTest {
protected:
    static constexpr auto LOCATION = "interstitial_boss_defeated";

    PromotionCompetition() {
        // Start delays and cool-downs are set to zero and banners turned off, so only the
        // competition decides whether an ad shows.
        PatchSettings(
            R"({"adSettings": {"firstTimeInterstitialStartDelay": 0, "interstitialStartDelay": 0, "interstitialGlobalCoolDown": 0,
                                         "rewardAdInterstitialCooldown": 0, "regularBannersEnabled": false}})");
        BeforeEveryStart([this] {
            // The cast to a reference throws if another SDK is in place, so the tests cannot run
            // against the wrong one unnoticed.
            auto& sdk = dynamic_cast<SampleMediationSdk&>(Engine::State<TQAds::Mediation::MediationSdk>());
            const auto& units = Engine::State<Platform::Configuration>();
            for (const auto& unit :
                 {units.firstInterstitialUnitId, units.secondInterstitialUnitId, units.rewardedUnitId}) {
                sdk.ScriptOf(unit) = m_paidAds;
            }
        });
    }

    SampleMediationSdk::Script m_paidAds;
};

TEST_F(PromotionCompetition, TheHigherBidShowsAndAPromotionFillsIn) {
    // The promotion bids 0.5, so it beats 0.25 and loses to 0.75. A revenue of 0 counts as unknown
    // and not as a low bid, so the paid ad keeps its place. Without a paid ad, the promotion shows
    // only if filling in is allowed.
    const struct {
        const char* name;
        SampleMediationSdk::Script paid;
        bool noFillAllowed;
        bool promotionShows;
    } CASES[] = {
        {"outbids", {.revenue = 0.25}, false, true},        {"is outbid", {.revenue = 0.75}, true, false},
        {"unknown revenue", {.revenue = 0}, true, false},   {"fills in", {.fill = false}, true, true},
        {"may not fill in", {.fill = false}, false, false},
    };
    Offer({{.name = "interstitial", .bid = 0.5}, {.name = "reward", .bid = 0.5, .adType = "rv"}});
    for (const auto& [name, paid, noFillAllowed, promotionShows] : CASES) {
        SCOPED_TRACE(name);
        m_paidAds = paid;
        PatchSettings(
            fmt::format(R"({{"xPromoSettings": {{"interstitialNoFillAllowed": {0}, "rewardNoFillAllowed": {0}}}}})",
                        noFillAllowed));
        StartAndDownload();
        int closed = 0;
        Vodevudu::Ads()->ShowInterstitialAd(LOCATION, [&] { ++closed; });
        RunFor(0.5s);
        EXPECT_EQ(IsShowing("Image State GB"), promotionShows);
        // In the last case neither kind may show, so asking for an ad must leave nothing on the
        // screen.
        EXPECT_EQ(Vodevudu::Ads()->IsAdShowing(), promotionShows || paid.fill);
        if (!promotionShows) continue;

        RunFor(1s);
        EXPECT_EQ(closed, 1);
        std::vector<VideoResult> results;
        Vodevudu::Ads()->ShowRewardAd("reward_skip", [&](VideoResult result) { results.push_back(result); });
        RunFor(1.5s);
        EXPECT_THAT(results, ElementsAre(VideoResult::Finished));
        EXPECT_FALSE(Vodevudu::Ads()->IsAdShowing());
        // One entry for the interstitial and one for the reward video: both are marked as no-fill
        // exactly when the paid ads had nothing.
        EXPECT_THAT(Logged("xpromo_impression", "app_ad_no_fill"), ElementsAre(!paid.fill, !paid.fill));
    }
}

TEST_F(PromotionCompetition, TheShippedCampaignsWaitForAFewPaidAdsAndASkippedVideoRewards) {
    Patch("Backend/PromotionAds", *Platform::ReadFile(Testing::SourceFolder() / "assets/Backend/PromotionAds.json"));
    StartAndDownload();
    for (const AdType type : {AdType::INTERSTITIAL, AdType::REWARD}) {
        EXPECT_TRUE(Manager().IsAdReady(type));
        // The campaigns are downloaded and ready but held back until paid ads have earned enough.
        EXPECT_FALSE(Manager().CanDisplayAd(type, m_paidAds.revenue));
    }
    // Revenue from a rewarded ad of some other unit counts towards interstitials as well. One
    // payment of four times the usual revenue is enough to release them.
    TQAds::Mediation::MediationEvents::Get().Rewarded.RevenuePaid.Raise("other", {.revenue = 4 * m_paidAds.revenue});
    EXPECT_TRUE(Manager().CanDisplayAd(AdType::INTERSTITIAL, m_paidAds.revenue));

    std::optional<VideoResult> result;
    Vodevudu::Ads()->ShowRewardAd("reward_skip", [&](VideoResult outcome) { result = outcome; });
    RunFor(4.2s);
    Press("SkipButton/Button");
    RunFor(1.2s);
    Press("Image State GB/CloseButton/Button");
    // The video was skipped and the picture after it closed, yet the player is still owed the
    // reward.
    EXPECT_EQ(result, VideoResult::Finished);
}

}  // namespace
