/*
 * Checks analytics from the dictionary of a single event to the bodies of the uploads. The tests
 * patch settings before Start(), add events through the service, and move time on with RunFor() or
 * AdvanceClock(). They then look at the events as logged, in m_events, or at the requests that
 * went out, in m_requests. Restart() shows what survives in storage between two runs.
 */
#include <regex>

#include "core/analytics/AnalyticsSession.h"
#include "core/analytics/events/AdSchemas.h"
#include "core/analytics/events/AppSchemas.h"
#include "core/analytics/events/AttributionSchemas.h"
#include "core/analytics/events/EconomySchemas.h"
#include "core/analytics/events/GenericEvent.h"
#include "core/analytics/events/PlayerSchemas.h"
#include "core/analytics/events/StageSchemas.h"
#include "core/facade/access/AnalyticsAccess.h"
#include "core/facade/access/CoreAccess.h"
#include "core/facade/access/ServerAccess.h"
#include "engine/scene/loop/Screen.h"
#include "platform/storage/Preferences.h"
#include "services/ServiceTest.h"
#include "services/analytics/AnalyticsManager.h"

namespace TQAnalytics::Analytics {
namespace {

using Platform::Json;
using Platform::JsonTable;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class AnalyticsTest : public Testing::ServiceTest {
protected:
    // Looks the service up at each call, so that no test holds on to it across a Restart().
    static TQCore::AnalyticsAccess& Service() { return *Vodevudu::Analytics(); }
    static void LogItem(const std::string& item) { Service().AddEvent(GameItemSchema(item, 1, "test")); }

    void RunUntilThereIsAPlayer() {
        // A failed ASSERT_TRUE leaves just this helper; the calling test goes on with the failure
        // recorded.
        ASSERT_TRUE(RunUntil([] { return Vodevudu::Server()->GetHasAuthPlayer(); }));
    }

    /// What `pattern` captures in the bodies of all uploads so far.
    std::vector<std::string> Uploaded(const char* pattern) const {
        std::vector<std::string> found;
        const std::regex regex(pattern);
        for (const Platform::HttpRequest& request : m_requests) {
            // The 1 selects the first capture group, so a pattern needs one. A default-constructed
            // iterator marks the end.
            std::sregex_token_iterator match(request.body.begin(), request.body.end(), regex, 1), end;
            found.insert(found.end(), match, end);
        }
        return found;
    }
    // Item names in these tests must consist of letters, digits and underscores, or the pattern
    // misses them.
    std::vector<std::string> UploadedItems() const { return Uploaded(R"re("game_item_type": ?"(\w+)")re"); }
};

TEST_F(AnalyticsTest, EventsWriteTheirWireKeysWithExactKinds) {
    using Currency = CurrencyTransactionSchema::CurrencyType;
    Start();
    // The diagonal is the root of 1200² + 1600², which is 2000 pixels, and at 250 dpi that makes
    // the 8.0 inches expected below.
    Engine::Screen::Get() = {.width = 1200, .height = 1600, .dpi = 250};
    AdRewardSchema reward("mediator", "reward_skip");
    reward.SetInteractionRewarded();
    // A count of zero and an empty ID are expected to leave their keys out.
    reward.SetStackCount(0);
    reward.SetAdUniqueID("");
    GenericEvent generic;
    generic.SetEventName("custom");
    // Index 4 is expected to be written, while index 5 on the next line is expected to be dropped.
    generic.SetFloatParam(4, 0.5f);
    generic.SetIntParam(5, 1);

    // Null stands for a key that must be absent.
    const auto expect = [](BaseSchema&& event, const char* name, const JsonTable& expected) {
        const JsonTable& actual = event.GetDataDictionary();
        EXPECT_EQ(actual.At("event_info_type"), name);
        // Compares just the listed keys; the event may hold others.
        for (const auto& [key, value] : expected) {
            EXPECT_EQ(actual.Contains(key) ? actual.At(key) : nullptr, value) << name << " " << key;
        }
    };
    expect(AdBannerSchema(""), "ad_banner", {{"app_ad_context", nullptr}});
    expect(GameLoadedSchema(3, true), "game_loaded",
           {{"game_boot_count", 3},
            {"game_settings_received", true},
            {"game_info_id", "trackmire"},
            {"event_info_created", EpochMilliseconds()},
            {"game_player_id", nullptr}});
    expect(GameLevelProgressSchema(2, 5, ProgressState::FAIL), "game_level_progress",
           {{"game_level_value", 2}, {"game_stage_value", 5}, {"game_stage_context", "fail"}});
    // A soft currency carries its name in the type, while the hard one below leaves "gem" out. An
    // empty context is still written, unlike the empty IDs further down.
    expect(CurrencyTransactionSchema(Currency::SOFT, "gem", -5, 20, ""), "currency_transaction",
           {{"game_currency_type", "soft_currency_gem"},
            {"game_currency_adjustment", int64_t{-5}},
            {"game_currency_context", ""}});
    expect(CurrencyTransactionSchema(Currency::HARD, "gem", 1, 1, ""), "currency_transaction",
           {{"game_currency_type", "hard_currency"}});
    expect(GameOverStatsSchema("", 1, "s1", 2), "game_over_stats",
           {{"game_level_id", nullptr}, {"game_stage_id", "s1"}});
    expect(PlayerCreatedSchema("", {"a", "b"}), "player_created",
           {{"game_device_country", nullptr},
            {"game_segment_id", "a,b"},
            {"game_device_screen_size", 8.0f},
            {"game_device_type", "TABLET"}});
    // 2^31 milliseconds is one more than a signed 32-bit integer can hold, and -1 is expected in
    // its place. The group priority is not set and so has no key.
    expect(AdImpressionErrorSchema({.publisherRevenue = 0.25, .loadTimeMilliseconds = int64_t{1} << 31}),
           "ad_impression_error",
           {{"app_ad_publisher_revenue", 0.25}, {"app_ad_load_time", int64_t{-1}}, {"app_ad_group_priority", nullptr}});
    expect(AppsFlyerStartCalledSchema(), "game_appsflyer_start_called", {{"game_boot_count", 1}});
    expect(std::move(reward), "ad_reward",
           {{"app_ad_type", "rewarded"}, {"app_ad_stack_count", nullptr}, {"app_ad_unique_id", nullptr}});
    expect(std::move(generic), "custom", {{"generic_float_4", 0.5f}, {"generic_int_5", nullptr}});
}

TEST_F(AnalyticsTest, TheFirstOpenEventOfAClassStaysAndIsSentOnce) {
    Start();
    // Gets rid of an event of this class that the start may have left open, so the test begins
    // with none.
    Service().CloseEvent<GameOverStatsSchema>();
    m_events.clear();
    EXPECT_EQ(Service().FindEvent<GameOverStatsSchema>(), nullptr);

    Service().AddEvent(std::make_shared<GameOverStatsSchema>("w", 1, "first", 1));
    const Json firstJoinID = Service().FindEvent<GameOverStatsSchema>()->GetDataDictionary().At("event_join_id");
    // An event of the class is already open, so this one is dropped: "second" does not appear in
    // the log.
    Service().AddEvent(std::make_shared<GameOverStatsSchema>("w", 1, "second", 2));
    // Joining returns the open event instead of a new one. Its outcome is set there, and its join
    // ID no longer equals the one read above.
    Service().GetOrJoinEvent<GameOverStatsSchema>()->SetGameStageOutcome(GameOverStatsSchema::CompletedStatus::RETRY);
    Service().CloseEvent<GameOverStatsSchema>();
    // Nothing is open any more, so the second close adds no event.
    Service().CloseEvent<GameOverStatsSchema>();

    EXPECT_THAT(Logged("game_over_stats", "game_stage_id"), ElementsAre("first"));
    EXPECT_THAT(Logged("game_over_stats", "game_stage_outcome"), ElementsAre("retry"));
    EXPECT_THAT(Logged("game_over_stats", "event_join_id"), ElementsAre(::testing::Ne(firstJoinID)));
}

TEST_F(AnalyticsTest, APauseSendsWhatIsOpenAndKeysAreNotReused) {
    Start();
    m_events.clear();
    const int key = Service().AddEventWithKey(std::make_shared<PlayerPopupSchema>("Shop"));
    // The debug event gets no key and does not use one up, as the last line of the test shows.
    EXPECT_EQ(Service().AddDebugEventWithKey(std::make_shared<GenericEvent>()), TQCore::AnalyticsAccess::NO_KEY);
    Service().GetOrJoinEvent<RewardAdOfferedSchema>()->SetOfferedCount(2);
    Pause();
    Resume();
    // The pause has already sent this event, so closing it by its old key must not log it again.
    Service().CloseEventWithKey<PlayerPopupSchema>(key);

    EXPECT_THAT(Logged("player_popup", "app_action_type"), ElementsAre("Shop"));
    EXPECT_THAT(Logged("ad_reward_offered", "app_ad_value"), ElementsAre(2));
    EXPECT_THAT(Logged("app_session", "app_action_context"), ElementsAre("ENDED", "STARTED"));
    // The event sent by the pause is gone, and joining now starts a new one with a count of zero.
    EXPECT_EQ(Service().GetOrJoinEvent<RewardAdOfferedSchema>()->OfferedCount(), 0);
    EXPECT_EQ(Service().AddEventWithKey(std::make_shared<PlayerPopupSchema>("Shop")), key + 1);
}

TEST_F(AnalyticsTest, ASessionOutlastsAPauseOfTwoMinutes) {
    Start();
    // Exactly 120 seconds still continue the session, and two milliseconds more end it. Adding 0ms
    // gives the first pause the unit of milliseconds; whole seconds could not take the second
    // value.
    for (const auto& [pause, continues] : {std::pair{120s + 0ms, true}, {120s + 2ms, false}}) {
        const std::string before = AnalyticsSession::Get().GameSessionID();
        Pause();
        AdvanceClock(pause);
        Resume();
        EXPECT_EQ(AnalyticsSession::Get().GameSessionID() == before, continues);
    }
}

TEST_F(AnalyticsTest, AProviderThatThrowsDoesNotStopTheNext) {
    struct Broken : BaseProvider {
        void LogEventInternal(BaseSchema&) override { throw std::runtime_error("broken"); }
    };
    Start();
    AnalyticsManager manager;
    const auto next = std::make_shared<DebugProvider>();
    // Registered ahead of the working provider, so that its exception comes before the other's
    // turn.
    manager.RegisterProvider(std::make_shared<Broken>());
    manager.RegisterProvider(next);
    manager.AddEvent(GameLoadedSchema(1, false));
    EXPECT_THAT(next->LoggedEvents(), SizeIs(1));
    EXPECT_THAT(m_log.TakeErrors(), SizeIs(1));
}

TEST_F(AnalyticsTest, AFullBatchIsPostedAsObjectsBackToBack) {
    StayInFirstScene();
    PatchSettings(R"({"firehoseSettings": {"countToSend": 40}})");
    Start();
    // Logged before there is a player, to see that the event still gets the player's ID in the
    // upload.
    LogItem("early");
    RunUntilThereIsAPlayer();
    RunFor(5s);
    while (m_events.size() < 39) LogItem("filler");
    // With 39 events the batch is one short of countToSend, so time alone must not send it.
    RunFor(2s);
    EXPECT_THAT(UploadedItems(), IsEmpty());

    LogItem("last");
    RunFor(2s);
    // Forty objects without separators meet at 39 places, and the pattern captures each "}{"
    // there.
    EXPECT_THAT(Uploaded(R"re((\}\{)"event_info_created")re"), SizeIs(39));
    EXPECT_EQ(Uploaded(R"re("game_player_id": ?"([^"]*)")re"), std::vector(40, Vodevudu::Server()->GetPlayerID()));
    EXPECT_THAT(m_log.Text(), ::testing::Not(::testing::HasSubstr("EventErrorCallback")));
}

TEST_F(AnalyticsTest, NeitherAPauseNorAQuitLosesAnEvent) {
    // With a batch size of one, an event need not wait for others.
    PatchSettings(R"({"firehoseSettings": {"countToSend": 1}})");
    Start();
    RunUntilThereIsAPlayer();
    Pause();
    LogItem("paused");
    Resume();
    RunFor(5s);
    Pause();
    LogItem("quitting");
    // Restarts without a Resume(), so "quitting" has to come back from storage.
    Restart();
    LogItem("restarted");
    RunFor(5s);
    Restart();
    LogItem("again");
    RunFor(5s);

    // The matcher also counts, so an event sent again after a restart would fail it.
    EXPECT_THAT(UploadedItems(), ::testing::UnorderedElementsAre("paused", "quitting", "restarted", "again"));
    // The test starts the app three times, but the install is reported once.
    EXPECT_THAT(Uploaded("(player_install)"), SizeIs(1));
}

TEST_F(AnalyticsTest, ARefusedBatchIsReportedAndDoesNotHoldUpTheNext) {
    StayInFirstScene();
    PatchSettings(R"({"firehoseSettings": {"countToSend": 1}})");
    m_intercept = [](const Platform::HttpRequest& request, const Platform::HttpCallback& answer) {
        // False leaves the request to be handled as usual; true means that it was answered here.
        if (request.body.find("unwelcome") == std::string::npos) return false;
        // The status is a success, so the refusal has to be recognised from the body.
        answer({.status = 200, .body = "nonsense"});
        return true;
    };
    Start();
    RunUntilThereIsAPlayer();
    LogItem("unwelcome");
    RunFor(5s);
    EXPECT_THAT(m_log.Text(), ::testing::HasSubstr("EventErrorCallback statusCode: "));
    LogItem("next");
    RunFor(5s);
    // "unwelcome" appears once, so the refused batch was not sent again.
    EXPECT_THAT(UploadedItems(), ElementsAre("unwelcome", "next"));
}

TEST_F(AnalyticsTest, DamagedStoredEventsAreSkipped) {
    // Large enough that the three items stay in storage until the batch is filled below.
    PatchSettings(R"({"firehoseSettings": {"countToSend": 30}})");
    Start();
    for (const char* item : {"a", "b", "c"}) LogItem(item);
    Restart();
    for (int page = 0; page < Vodevudu::Core()->GetInt("item_count", 0); ++page) {
        const std::string subKey = std::to_string(page);
        const std::string stored = Vodevudu::Core()->GetString("item_json", "", subKey);
        // Valid JSON that holds no event. The search includes the quotes, so a letter b inside
        // another word does not match.
        if (stored.find("\"b\"") != std::string::npos) Vodevudu::Core()->SetString("item_json", "[]", subKey);
    }
    // Thirty more events fill the batch, and the stored ones go out with it.
    for (int i = 0; i < 30; ++i) Service().AddEvent(GameLoadedSchema(1, true));
    RunFor(5s);
    EXPECT_THAT(UploadedItems(), ElementsAre("a", "c"));
    // The default of -1 tells a stored zero from a count that is missing.
    EXPECT_EQ(Vodevudu::Core()->GetInt("item_count", -1), 0);
}

TEST_F(AnalyticsTest, OutsideTheLiveEnvironmentNothingIsSentOrKept) {
    PatchSettings(R"({"firehoseSettings": {"countToSend": 1}})");
    // Set before every start, so the run after Restart() has it too.
    BeforeEveryStart([] { Engine::State<Platform::Preferences>().SetInt("currentServerEnviroment", 1); });
    Start();
    LogItem("discarded");
    RunFor(5s);
    Restart();
    EXPECT_THAT(UploadedItems(), IsEmpty());
    EXPECT_EQ(Vodevudu::Core()->GetInt("item_count", 0), 0);
}

TEST_F(AnalyticsTest, NothingIsLoggedWhileTheUploadIsSwitchedOff) {
    PatchSettings(R"({"firehoseSettings": {"enabled": false}})");
    Start();
    LogItem("lost");
    EXPECT_THAT(m_events, IsEmpty());
    // The flag is set although no event was logged, so it does not prove that the install was
    // uploaded.
    EXPECT_TRUE(Vodevudu::Core()->GetBool("sent_player_install_event", false));
}

}  // namespace
}  // namespace TQAnalytics::Analytics
