/*
 * Checks when the attribution SDK is started and stopped, and which events reach it. A recording
 * SDK takes the place of the real one and notes the calls, and the tests raise its StartResponse
 * themselves to choose the moment at which it counts as started. Install age, consent and settings
 * are varied around that.
 */
#include "core/events/MediationEvents.h"
#include "core/facade/access/AttributionAccess.h"
#include "core/facade/access/CoreAccess.h"
#include "core/facade/access/ServerAccess.h"
#include "core/savedata/Buckets.h"
#include "services/ServiceTest.h"
#include "services/attribution/LocalAttributionSdk.h"

namespace TQAttribution::Attribution {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

/// Reports its start only when the test says so.
struct RecordingSdk final : LocalAttributionSdk {
    void Start() override { calls.emplace_back("start"); }
    void Stop(bool) override { calls.emplace_back("stop"); }
    void SetCustomerUserId(const std::string& id) override { customer = id; }
    void SendEvent(const std::string& name, const Parameters& parameters) override {
        // Makes one entry per parameter, so an event with two parameters appears twice and one
        // without any leaves no trace.
        for (const auto& [key, value] : parameters) calls.push_back(fmt::format("{} {}={}", name, key, value));
    }

    std::vector<std::string> calls;
    std::string customer;
};

class InstallAttribution : public Testing::ServiceTest {
protected:
    InstallAttribution() { StayInFirstScene(); }

    void BeforeFirstScene() override {
        ServiceTest::BeforeFirstScene();
        // Makes a new recorder each time, so calls from an earlier run do not carry over.
        Engine::Provide<AttributionSdk>(m_sdk = std::make_shared<RecordingSdk>());
    }
    // Empties the list as well, so the next check sees just what came after this one.
    std::vector<std::string> TakeCalls() { return std::exchange(m_sdk->calls, {}); }

    std::shared_ptr<RecordingSdk> m_sdk;
};

TEST_F(InstallAttribution, OnlyAYoungInstallIsAttributed) {
    PatchSettings(R"({"appsFlyerAttributionSettings": {"systemDisableAfterHours": 24}})");
    Start();
    RunFor(2s);
    EXPECT_THAT(TakeCalls(), ElementsAre("start"));
    EXPECT_EQ(Logged("game_appsflyer_start_called", "game_boot_count").size(), 1);
    ASSERT_TRUE(Vodevudu::Server()->GetHasAuthPlayer());
    EXPECT_THAT(m_sdk->customer, HasSubstr(Vodevudu::Server()->GetPlayerID()));

    // At 23 hours the install is below the limit of 24 and starts again; two more hours make 25,
    // and it no longer does.
    AdvanceClock(23h);
    Restart();
    EXPECT_THAT(TakeCalls(), ElementsAre("start"));
    AdvanceClock(2h);
    Restart();
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(InstallAttribution, AnInstallFromBeforeAttributionNeverIs) {
    Start();
    Vodevudu::Core()->SetBool(TQCore::SaveData::BucketAttribution::MIGRATED, false);
    Restart();
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(InstallAttribution, ARefusalStopsItOnceItHasStartedAndKeepsItOffLater) {
    m_deviceFacts.region = "DE";
    Start();
    RunFor(2s);
    Press("RefuseButton");
    RunFor(1s);
    // The refusal alone stops nothing yet: the stop waits until the start has been reported.
    EXPECT_THAT(TakeCalls(), ElementsAre("start"));
    m_sdk->StartResponse.Raise();
    EXPECT_THAT(TakeCalls(), ElementsAre("stop"));

    Restart();
    RunFor(3s);
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(InstallAttribution, EnabledEventsAreSentOnceHoweverOftenTheStartIsReported) {
    // af_ad_view is listed twice, first without "enabled" and then with it, and no such event is
    // expected.
    PatchSettings(R"({"appsFlyerAttributionSettings": {"customEventsSettings": [
        {"eventName": "af_ad_click", "enabled": true}, {"eventName": "af_level_achieved", "enabled": true},
        {"eventName": "af_ad_view"}, {"eventName": "af_ad_view", "enabled": true}]}})");
    Start();
    // Sent before the start is reported, so it is lost rather than queued: level 1 does not appear
    // later.
    Vodevudu::Attribution()->SendLevelAchievedEvent(1);
    EXPECT_THAT(TakeCalls(), ElementsAre("start"));
    m_sdk->StartResponse.Raise();
    // The second report must not subscribe again, or the click below would be recorded twice.
    m_sdk->StartResponse.Raise();

    auto& ads = TQAds::Mediation::MediationEvents::Get();
    ads.Rewarded.Clicked.Raise("unit", {});
    ads.Rewarded.RevenuePaid.Raise("unit", {});
    // A banner click is expected to send nothing; the recorded click belongs to the rewarded ad.
    ads.Banner.Clicked.Raise("unit", {});
    // The score is written with eight decimals, so 12.5 becomes 12.50000000.
    Vodevudu::Attribution()->SendLevelAchievedEvent(4, 12.5f);
    EXPECT_THAT(TakeCalls(), ElementsAre("af_ad_click af_adrev_ad_type=reward", "af_ad_click af_currency=USD",
                                         "af_level_achieved af_level=4", "af_level_achieved af_score=12.50000000"));
}

}  // namespace
}  // namespace TQAttribution::Attribution
