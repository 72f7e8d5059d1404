/*
 * Checks how `AdsManager` chooses between a paid ad and a promotion, for interstitials and
 * rewarded videos. `Promotions` stands in for the promotion system and lets each case set its bid,
 * whether it may fill in and whether it is simulated. `ReplaceManager` swaps the app's manager for
 * one that uses it, and the tests compare answers, logged mediators and the id passed along.
 * `StartAds` has to run first, since the swap needs the running app's manager object.
 */
#include "ads/AdsInterface.h"
#include "ads/AdsManager.h"
#include "ads/AdsTest.h"
#include "ads/providers/MAXImpressionDataWrapper.h"
#include "core/events/AdEvents.h"
#include "core/events/XPromoEvents.h"
#include "engine/scene/Scenes.h"

namespace {

using namespace TQAds::Ads;
using TQXPromo::Events::XPromoEvents;

/// A promotion that is always at hand, and is over as soon as it has begun.
struct Promotions final : PromotionAds {
    bool IsInterstitialAdAvailable() override { return true; }
    bool IsRewardAdAvailable() override { return true; }
    bool CanDisplayInterstitialAd(const AdsProviderBase* provider) override {
        return Outbids(provider->PendingIntImpressionData());
    }
    bool CanDisplayRewardAd(const AdsProviderBase* provider) override {
        return Outbids(provider->PendingRVImpressionData());
    }
    bool IsInterstitialNoFillAllowed() override { return fillsIn; }
    bool IsRewardNoFillAllowed() override { return fillsIn; }
    void ShowInterstitialAd(const std::string& adId, bool, const Engine::Action& shown) override {
        // Start, show and finish are all reported inside this call, so a promotion is over before
        // the manager gets control back.
        XPromoEvents::SendOnInterstitialAdStartedEvent();
        Play(adId, shown);
        XPromoEvents::SendOnInterstitialAdFinishedEvent();
    }
    void ShowRewardAd(const std::string& adId, bool, const Engine::Action& shown) override {
        XPromoEvents::SendOnRewardAdStartedEvent();
        Play(adId, shown);
        XPromoEvents::SendOnRewardAdRewardedEvent();
    }
    std::string GetDisplayingInterstitialAdId() override { return id; }
    std::string GetDisplayingRewardAdId() override { return id; }
    bool SimulationMode() override { return simulated; }
    int GetImpressionsCount() override { return 1; }

    // A tie goes to the promotion, and a negative revenue is never outbid. With a bid of 1,
    // revenues from 0 to 1 lose; with a bid of 0, just a revenue of exactly 0 does.
    bool Outbids(const ImpressionRecord& paid) const { return paid->GetRevenue() >= 0 && paid->GetRevenue() <= bid; }
    void Play(const std::string& adId, const Engine::Action& shown) {
        // The id is kept even in simulation, where `shown` is not called. This is how a test sees
        // that a simulated promotion was played.
        id = adId;
        if (!simulated) shown();
    }

    double bid = 0;
    bool fillsIn = false;
    bool simulated = false;
    std::string id;
};

class PromotionContest : public Testing::AdsTest {
protected:
    /// Puts a manager with these promotions in the place of the app's. Without `popUps` it shows none.
    AdsManager& ReplaceManager(const std::shared_ptr<Promotions>& promotions, AdsInterface* popUps) {
        // The old manager must be gone before the new one starts, so that they don't both handle
        // ads.
        Engine::Scenes::Get().Find(AdsManager::OBJECT_NAME)->DestroyImmediately();
        Engine::Provide<TQAds::Mediation::MediationSdk>(std::make_shared<TQAds::Mediation::SampleMediationSdk>());
        // The SDK is a new object and knows none of the scripts set at the start. They must be
        // applied before `Initialise` for the first loads to follow them.
        for (const auto& [unit, script] : m_scripts) Sdk().ScriptOf(unit) = script;
        auto& manager = Engine::SceneObject::Create("Ads").AddComponent<AdsManager>();
        // The same object serves both pop-up parameters, and may be null.
        manager.Initialise(popUps, popUps, promotions);
        RunFor(1s);
        return manager;
    }
};

TEST_F(PromotionContest, APromotionOutbidsThePaidAdOrFillsInForIt) {
    // Lengths of the id given to the promotion: 36 characters if there was a paid ad, 32 if none
    // had filled. A length of 0 means no promotion was played.
    constexpr size_t PAID_ID = 36;
    constexpr size_t OWN_ID = 32;
    const struct {
        const char* name;
        bool paidFill;
        double bid;
        bool fillsIn;
        bool simulated;
        /// Of the events that the ad systems send.
        std::vector<Platform::Json> mediators;
        size_t idLength;
    } cases[] = {
        {"outbids", true, 1, false, false, {"Tarvok", "Tarvok"}, PAID_ID},
        {"is outbid", true, 0, true, false, {"MAX", "MAX"}, 0},
        {"fills in", false, 1, true, false, {"Tarvok", "Tarvok"}, OWN_ID},
        {"may not fill in", false, 1, false, false, {}, 0},
        {"is only simulated", true, 1, false, true, {"Tarvok", "MAX", "MAX"}, PAID_ID},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // The assignment passes its value on, which gives the video unit and both interstitial
        // units the same script.
        ScriptInterstitials(m_scripts[VIDEO_UNIT] = {.fill = test.paidFill});
        StartAds();
        const auto promotions = std::make_shared<Promotions>();
        promotions->bid = test.bid;
        promotions->fillsIn = test.fillsIn;
        promotions->simulated = test.simulated;
        AdsManager& manager = ReplaceManager(promotions, nullptr);

        manager.TryToShowInterstitial(LOCATION, [this] { ++m_interstitialAnswers; });
        // A paid ad is still on screen here, so its caller waits. A promotion has already ended,
        // and without pop-ups an unfilled request is answered at once.
        EXPECT_EQ(m_interstitialAnswers, std::ranges::count(test.mediators, Platform::Json("MAX")) ? 0 : 1);
        RunFor(3s);
        EXPECT_EQ(m_interstitialAnswers, 1);
        EXPECT_EQ(Logged("ad_interstitial", "app_ad_context"), test.mediators);
        // Empties the id after reading it, so the check after the video can't pass on the
        // interstitial's id.
        EXPECT_EQ(std::exchange(promotions->id, {}).size(), test.idLength);

        manager.ShowRewardAdAd("bonus", [this](VideoResult result) { m_results.push_back(result); });
        RunFor(4s);
        EXPECT_EQ(m_results, Results{test.mediators.empty() ? VideoResult::Failed : VideoResult::Finished});
        EXPECT_EQ(Logged("ad_reward", "app_ad_context"), test.mediators);
        EXPECT_EQ(promotions->id.size(), test.idLength);
        ExpectGameToGoOn();
    }
}

TEST_F(PromotionContest, AnUnfilledRequestEndsWithItsPopUpAndDoesNotSpareTheNextTheCoolDown) {
    PatchSettings(R"({"adSettings": {"enableDoubleIntSystem": true, "interstitialGlobalCoolDown": 30000}})");
    // No paid ad arrives during the test, and the default `Promotions` may not fill in, so the
    // request has nothing to show.
    ScriptInterstitials({.loadDelay = 60});
    StartAds();
    AdsManager& manager =
        ReplaceManager(std::make_shared<Promotions>(), Engine::Scenes::Get().FindComponent<AdsInterface>());

    manager.TryToShowInterstitial(LOCATION, [this] { ++m_interstitialAnswers; });
    RunFor(1s);
    // With a pop-up the unfilled request stays open until the player stops waiting, unlike in the
    // test above.
    EXPECT_EQ(m_interstitialAnswers, 0);
    Press("StopWaitingButton");
    EXPECT_EQ(m_interstitialAnswers, 1);
    ExpectGameToGoOn();

    AdEvents::SendCrossPromotionAdShownEvent("boot");
    // Turned down by the cool-down even with pairs on. It adds its own cause to the log but no
    // second `no_fill`, which shows that it never got as far as looking for an ad.
    manager.TryToShowInterstitial(LOCATION, {});
    EXPECT_THAT(Logged("ad_show_rejected", "generic_string_1"), ::testing::ElementsAre("NO_FILL", "GLOBAL_COOLDOWN"));
    EXPECT_THAT(Logged("no_fill", "app_ad_unit_format"), ::testing::ElementsAre("interstitial"));
}

}  // namespace
