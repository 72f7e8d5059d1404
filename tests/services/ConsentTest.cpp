/*
 * Runs the whole app on a patched scene, policy and device region, and checks when the player is
 * asked for consent and where the answer ends up. A test launches, answers through the on-screen
 * buttons, then looks at some of these: the tracking event, the ad SDK, the requests to the
 * backend and the saved consent. Patches and device facts are set before Launch, so that the next
 * start finds them. One fixture lives through several launches, which is how the tests see what an
 * earlier run has stored.
 */
#include "ads/sdk/SampleMediationSdk.h"
#include "ads/systems/AdsCheckCanShow.h"
#include "backend/requests/consent/GDPRConsentRecord.h"
#include "core/device/DeviceSettingsManager.h"
#include "core/events/GDPREvents.h"
#include "core/facade/access/GDPRAccess.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "services/ServiceTest.h"
#include "services/consent/SavedConsent.h"
#include "support/Screenshot.h"

namespace TQGDPR::GDPR {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;
using TQServer::Requests::GDPRConsentRecord;

class Consent : public Testing::ServiceTest {
protected:
    // Sets up a region where the question is due and a first policy version, so a plain Launch
    // ends with the question on screen.
    Consent() {
        m_deviceFacts.region = "de";
        // The question follows the splash. Of the main scene it only needs the canvas.
        Patch("Scenes/MainScene", R"({"children": [
            {"components": {"Canvas": {}, "TarvokCanvas": {"canvas": ".", "overrideCanvas": true}}}]})");
        SetPolicyVersion("v1");
    }

    void BeforeFirstScene() override {
        // The base subscribes to the analytics events here; without this call Logged would stay
        // empty.
        ServiceTest::BeforeFirstScene();
        // Each event overwrites the last, so a test sees the latest answer and not how often it
        // was announced.
        GDPREvents::Get().GDPRCanTrackEvent.Add(this, [this](bool canTrack) { m_canTrack = canTrack; });
    }

    // The tests call this before Launch; a changed version makes an earlier answer count no
    // longer.
    void SetPolicyVersion(std::string_view version) {
        Patch("Configs/Consent", fmt::format(R"({{"version": "{}"}})", version));
    }

    void Launch() {
        // Ends a run that is still going, so a test can launch repeatedly and check what was kept
        // in between.
        if (IsRunning()) Quit();
        StartToMainScene();
        RunFor(3s);
    }

    static bool IsAsking() { return IsShowing("AgreeButton"); }

    // The tick must come first, as the agree button alone does not record consent. Agreeing brings
    // up a confirmation, which has to be closed with its own button.
    void Agree() {
        Press("TickBox");
        Press("AgreeButton");
        Step();
        Testing::Snapshot("ConsentGiven");
        Press("OkButton");
        RunFor(3s);
    }

    // Empty as long as the SDK has not been told anything, which is different from a refusal. The
    // cast to a reference throws if another SDK is installed.
    static std::optional<bool> ConsentAtAdSdk() {
        return dynamic_cast<TQAds::Mediation::SampleMediationSdk&>(TQAds::Mediation::MediationSdk::Get())
            .HasUserConsent();
    }

    /// What the backend has been told since the last call, as "id status".
    std::vector<std::string> TakeSent() {
        std::vector<std::string> sent;
        // Takes the requests out of the record, including those that the next line skips, so a
        // later call sees only what was sent after this one.
        for (const Platform::HttpRequest& request : std::exchange(m_requests, {})) {
            if (request.url.find("gdpr") == std::string::npos) continue;
            // The body is JSON whose request_data is itself a string of JSON, hence the two
            // parses.
            const Platform::Json data =
                Platform::ParseJson(*Platform::ParseJson(request.body).Find("request_data")->If<std::string>());
            for (const Platform::Json& entry : *data.Find("args")->Find("consent_list")->If<Platform::JsonList>()) {
                sent.push_back(*entry.Find("consent_id")->If<std::string>() + " " +
                               *entry.Find("status")->If<std::string>());
            }
        }
        return sent;
    }

    // The last answer announced; empty until the first event, and not cleared by Launch.
    std::optional<bool> m_canTrack;
};

TEST_F(Consent, AgreeingNeedsTheTickAndHoldsUntilThePolicyChanges) {
    Launch();
    Testing::Snapshot("ConsentAsked");
    // Without the tick this is no answer: the question stays open and the ad SDK hears nothing,
    // yet tracking is off and the backend is told of a refusal.
    Press("AgreeButton");
    EXPECT_FALSE(Vodevudu::GDPR()->HasAnsweredGDPR());
    EXPECT_EQ(m_canTrack, false);
    EXPECT_EQ(ConsentAtAdSdk(), std::nullopt);
    EXPECT_THAT(TakeSent(), Contains("v1 refused"));
    Agree();
    EXPECT_EQ(m_canTrack, true);
    EXPECT_EQ(ConsentAtAdSdk(), true);
    // The call above emptied the record, so this list holds just what agreeing sent: one entry,
    // with no refusal beside it.
    EXPECT_THAT(TakeSent(), ElementsAre("v1 consented"));
    EXPECT_THAT(Logged("player_popup", "app_action_context"), Contains("Agree"));

    Kill();
    // With no connection, the consent can only come from what the device has saved.
    SetReachable(false);
    Launch();
    EXPECT_FALSE(IsAsking());
    EXPECT_EQ(m_canTrack, true);
    EXPECT_EQ(ConsentAtAdSdk(), true);

    SetReachable(true);
    // The saved consent belongs to v1, so under v2 the player is asked again and tracking stops
    // until there is a new answer.
    SetPolicyVersion("v2");
    Launch();
    EXPECT_TRUE(IsAsking());
    EXPECT_EQ(m_canTrack, false);
    // The device_constent entry is kept apart from the policy versions, and a new policy must not
    // report it as refused.
    EXPECT_THAT(TakeSent(), Not(Contains("device_constent refused")));
}

TEST_F(Consent, ARefusalIsRememberedAndStretchesTheCoolDown) {
    // The odd cool-down shows that the product is cut off and not rounded: 1001 * 1.5 = 1501.5,
    // which gives 1501.
    PatchSettings(R"({"adSettings": {"interstitialGlobalCoolDown": 1001},
                      "gdpr": {"interstitialGlobalCoolDownNoConsentMultiplier": 1.5}})");
    Launch();
    // While the question is open the multiplier does not apply yet.
    EXPECT_EQ(TQAds::Ads::AdsCheckCanShow::GetInterstitialGlobalCoolDown(), 1001);
    Press("RefuseButton");
    RunFor(1s);
    EXPECT_EQ(ConsentAtAdSdk(), false);
    EXPECT_EQ(TQAds::Ads::AdsCheckCanShow::GetInterstitialGlobalCoolDown(), 1501);
    Launch();
    EXPECT_FALSE(IsAsking());
    EXPECT_EQ(m_canTrack, false);
}

TEST_F(Consent, LeavingTheQuestionStoresNothingAndItWaitsForTheNextRun) {
    Launch();
    // Going back closes the question for this run, and a resume does not bring it back. Nothing
    // counts as answered, so the next launch asks again.
    PressBack();
    Pause();
    Resume();
    RunFor(1s);
    EXPECT_FALSE(IsAsking());
    Launch();
    EXPECT_TRUE(IsAsking());
}

TEST_F(Consent, WhoIsAskedAndWhen) {
    // An unknown region is treated like one where consent is needed. With delayGDPRshow the
    // question skips the start and comes with the resume. Too few boots or a disabled question
    // keep it away altogether, but tracking stays off, as not asking is not consent.
    const struct {
        const char* region;
        const char* settings;
        bool askedAtStart;
        bool askedAfterResume;
        bool canTrack;
    } cases[] = {
        {"US", "{}", false, false, true},
        {"", "{}", true, true, false},
        {"FR", R"({"idfaSettings": {"enabled": true, "delayGDPRshow": true}})", false, true, false},
        {"FR", R"({"gdpr": {"bootsRequired": 99}})", false, false, false},
        {"FR", R"({"gdpr": {"bootsRequired": 0, "enabled": false}})", false, false, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(fmt::format("{} {}", test.region, test.settings));
        m_deviceFacts.region = test.region;
        PatchSettings(test.settings);
        Launch();
        EXPECT_EQ(IsAsking(), test.askedAtStart);
        // Gives the question its second occasion to appear, which only the delayed row needs.
        Pause();
        Resume();
        RunFor(1s);
        EXPECT_EQ(IsAsking(), test.askedAfterResume);
        EXPECT_EQ(m_canTrack, test.canTrack);
    }
}

TEST_F(Consent, ADeviceThatBlanksItsIdOverrulesThePlayer) {
    Launch();
    Agree();
    // Changes the device's setting while the app runs; the resume below is what makes the app act
    // on it.
    Engine::Scenes::Get().FindComponent<TQCore::Utils::DeviceSettingsManager>()->Settings().SetAdvertisingInfo(
        "0000-00", true);
    Pause();
    Resume();
    EXPECT_EQ(m_canTrack, false);
    EXPECT_FALSE(SavedConsent::Load("device_constent").agreed);
    // The times must match exactly, so nothing that moves the clock may come between the resume
    // and this line.
    EXPECT_EQ(SavedConsent::Load("device_constent").time, EpochMilliseconds());
}

TEST_F(Consent, TheBackendIsCorrectedOnlyWhereItIsOutOfDate) {
    Launch();
    Agree();
    // The rows below place the backend's refusal just before, or exactly at, the moment of the
    // player's own answer.
    const int64_t answered = SavedConsent::Load("v1").time;
    // The backend is told again if it knows only another version, or if its refusal is older than
    // the answer here, as with answered - 1. At the same time nothing is sent and the consent here
    // still holds. A revocation by an admin wins even with time 0, and is not argued with.
    const struct {
        const char* id;
        const char* status;
        int64_t time;
        bool sent;
        bool canTrack;
    } cases[] = {
        {"v0", "consented", 0, true, true},          {"v1", "consented", 0, false, true},
        {"v1", "refused", answered - 1, true, true}, {"v1", "refused", answered, false, true},
        {"v1", "admin_revoked", 0, false, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", test.id, test.status, test.time));
        const auto record = std::make_shared<GDPRConsentRecord>();
        GDPRConsentRecord::Element& entry = record->consents.emplace_back();
        entry.consentID = test.id;
        entry.status = test.status;
        entry.deviceTime = test.time;
        // Called only to discard what earlier rows sent, so that the count below belongs to this
        // row.
        TakeSent();
        Vodevudu::GDPR()->SetConsentRecord(record);
        RunFor(3s);
        EXPECT_THAT(TakeSent(), Contains(testing::StartsWith("v1")).Times(test.sent ? 1 : 0));
        EXPECT_EQ(m_canTrack, test.canTrack);
    }
    // The last row's revocation still applies here: the player has answered, but the ad SDK has
    // been told no. Another row at the end of the table would change this.
    EXPECT_TRUE(Vodevudu::GDPR()->HasAnsweredGDPR());
    EXPECT_EQ(ConsentAtAdSdk(), false);
}

TEST_F(Consent, ParagraphsAndLinksAlternateAndRefusingCanBeRuledOut) {
    PatchSettings(R"({"gdpr": {"allowNoConsent": false, "privacyPolicyLink": "https://example.invalid/privacy"}})");
    // The second entry has no link, so three paragraphs and two links make five texts, in the
    // order of the entries.
    Patch("Configs/Consent",
          R"({"bodyLinks": [{"bodyKey": "GDPR.OK", "linkKey": "GDPR.Link"}, {"bodyKey": "GDPR.IAgree"},
                                               {"bodyKey": "GDPR.OK", "linkKey": "GDPR.NoThanks"}]})");
    Launch();
    std::vector<std::string> texts;
    for (auto* text : Engine::Scenes::Get().Find("TextGroup")->GetComponentsInChildren<Engine::Text>())
        texts.push_back(text->GetText());
    EXPECT_THAT(texts, ElementsAre("OK", "Read our privacy policy", "I AGREE", "OK", "No thanks"));
    EXPECT_FALSE(IsShowing("RefuseButton"));
    EXPECT_FALSE(IsShowing("Footer"));
    Press("Link");
    EXPECT_THAT(m_openedUrls, ElementsAre("https://example.invalid/privacy"));

    Press("TickBox");
    Press("AgreeButton");
    // After agreeing, the five texts have given way to a single one.
    EXPECT_EQ(Engine::Scenes::Get().Find("TextGroup")->ChildCount(), 1);
}

}  // namespace
}  // namespace TQGDPR::GDPR
