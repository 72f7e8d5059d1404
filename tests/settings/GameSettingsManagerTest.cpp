/*
 * Tests the settings manager alone, against a server that only records requests. A test reads the
 * settings, which may send a request, then plays the backend by calling that request's error,
 * cache or finished callback. The clock is a plain number that tests move by hand, and
 * announcements and cache writes are counted. Together these show when the manager asks, which
 * answers it accepts, and what it hands on to the core.
 */
#include "settings/GameSettingsManager.h"

#include <deque>

#include "backend/client/ServerEvents.h"
#include "backend/objects/ResponseObjectHandler.h"
#include "core/events/GameSettingsEvents.h"
#include "core/facade/Vodevudu.h"
#include "core/facade/access/ServerAccess.h"
#include "core/scene/CoroutineHelper.h"
#include "settings/Settings.h"
#include "settings/blocks/game/GameplaySettings.h"
#include "settings/blocks/game/PrizeBoxSettings.h"
#include "support/EngineTest.h"

namespace {

using namespace TQGameSettings::GameSettings;
using namespace TQServer::Server;

/// Keeps the calls, for the test to answer.
struct RecordingServer : TQCore::ServerAccess {
    struct Call {
        Request request;
        QueueCallbacks callbacks;
        int64_t cacheTimeout;
    };

    std::string AddRequest(Request request, std::string, ErrorCallback error, ResponseCallback finished,
                           ResponseCallback cache, int64_t cacheTimeout, float) override {
        // The callbacks are filled in by position, in the order error, finished, cache, which is
        // not the order of the parameters.
        calls.push_back({std::move(request), {error, finished, cache}, cacheTimeout});
        return {};
    }
    void WriteOutCache() override { ++cacheWrites; }
    bool GetHasAuthPlayer() const override { return true; }
    std::string GetPlayerID() const override { return {}; }
    std::string GetInstallID() const override { return {}; }
    std::string GetPlatformID() const override { return {}; }
    bool GetIsLiveEnvironment() const override { return false; }
    std::optional<std::string> GetClientABGroupIDFromTestID(const std::string&) const override { return {}; }

    // Adding to the end of a deque leaves references to its elements valid, so a reference from
    // LastCall survives a further request.
    std::deque<Call> calls;
    int cacheWrites = 0;
};

class SettingsManager : public Testing::EngineTest, public Engine::Tracked {
protected:
    // The server and the manager are put in place before Initialise, and the counter subscribes
    // before it too, so no announcement is missed. Registering the type lets an answer with
    // object_type game become GameSettings.
    SettingsManager() {
        Engine::Time::SetEpochClock([this] { return m_now; });
        ServerObjectFactory::RegisterType<GameSettings>("game");
        TQCore::Vodevudu::InitialiseServerVodevudu(m_server);
        TQCore::Vodevudu::InitialiseGameSettingsVodevudu(m_manager);
        GameSettingsEvents::Get().GameSettingsUpdated.Add(this, [this] { ++m_updates; });
        m_manager->Initialise(nullptr);
    }

    // The keys of the JSON object are the names of the resources in the answer.
    Response Answer(std::string_view resources) {
        return std::make_shared<ResponseObjectHandler>(*Platform::ParseJson(resources).If<Platform::JsonTable>(),
                                                       m_cache);
    }
    // The group serves as a label that shows which answer was accepted; updatedOn decides whether
    // it counts as newer.
    Response Served(const char* group, int updatedOn) {
        return Answer(fmt::format(R"({{"settings": {{"gameID": "trackmire", "abGroup": "{}", "updated_on": {}}}}})",
                                  group, updatedOn));
    }
    // Needs at least one request, so something must have read the settings first.
    const QueueCallbacks& LastCall() { return m_server->calls.back().callbacks; }
    /// Reads the settings, and gives the cache time-out of each request so far.
    std::vector<int64_t> Read() {
        // The result is not used: reading is what makes the manager decide whether to ask.
        Settings::Document();
        std::vector<int64_t> timeouts;
        for (const auto& call : m_server->calls) timeouts.push_back(call.cacheTimeout);
        return timeouts;
    }

    // In milliseconds, so 600'000 is ten minutes.
    int64_t m_now = 1'000'000'000;
    int m_updates = 0;
    ServerCache m_cache{[] { return 0; }};
    std::shared_ptr<RecordingServer> m_server = std::make_shared<RecordingServer>();
    std::shared_ptr<GameSettingsManager> m_manager = std::make_shared<GameSettingsManager>();
};

using ::testing::ElementsAre;

TEST_F(SettingsManager, AsksOnTheFirstReadAfterAFailureAndAfterTenMinutes) {
    EXPECT_TRUE(m_server->calls.empty());
    Read();
    // The second read finds the first request still open and adds none.
    EXPECT_THAT(Read(), ElementsAre(0));
    LastCall().error({});
    EXPECT_THAT(Read(), ElementsAre(0, 0));

    LastCall().finished(Served("a", 1));
    // Exactly ten minutes is not enough; one millisecond more is. The new request then carries a
    // cache time-out of nine minutes, shorter than the interval itself.
    m_now += 600'000;
    EXPECT_THAT(Read(), ElementsAre(0, 0));
    m_now += 1;
    EXPECT_THAT(Read(), ElementsAre(0, 0, 540'000));
}

TEST_F(SettingsManager, ACachedAnswerIsTakenQuietlyAndTheFinalOneAnnounced) {
    Read();
    LastCall().cache(Answer(R"({"object_id": "settings", "settings": {"object_type": "game", "abGroup": "cached"}})"));
    EXPECT_EQ(Settings::Document()->abGroup, "cached");
    EXPECT_TRUE(m_manager->HasSettings());
    // A cached answer can be read but is neither announced nor written out, and the request stays
    // open, so this read does not ask again.
    EXPECT_EQ(std::tuple(m_updates, m_server->cacheWrites, Read().size()), std::tuple(0, 0, 1u));

    LastCall().finished(Served("fresh", 2));
    EXPECT_EQ(std::pair(m_updates, m_server->cacheWrites), std::pair(1, 1));
    // With the same updated_on the answer is announced, but its content does not replace the
    // settings, as the last line confirms.
    LastCall().finished(Served("stale", 2));
    EXPECT_EQ(m_updates, 2);
    // An answer without settings is not announced and leaves the current ones in place.
    LastCall().finished(Answer("{}"));
    EXPECT_EQ(m_updates, 2);
    EXPECT_EQ(Settings::Document()->abGroup, "fresh");
}

TEST_F(SettingsManager, ANewPlayerAsksAgainEvenWithARequestInFlight) {
    Read();
    LastCall().cache(Answer("{}"));
    // The settings belonged to the previous player, so they are dropped, and the request still
    // open for that player does not hold back a new one.
    TQServer::Events::ServerEvents::SendNewPlayerEvent(nullptr);
    EXPECT_FALSE(m_manager->HasSettings());
    EXPECT_THAT(Read(), ElementsAre(0, 0));
}

TEST_F(SettingsManager, ARepeatWaitsOutTheRequestInFlightAndReadsOnce) {
    Read();
    TQCore::Utils::CoroutineHelper::Run(m_manager->RepeatGameSettings());
    Step(2);
    // The first failure ends the open request and lets the repeat send its own, which makes two.
    // The second failure ends that one, and no third may follow.
    for (int failure = 0; failure < 2; ++failure) {
        LastCall().error({});
        Step(2);
        EXPECT_EQ(m_server->calls.size(), 2u);
    }
}

TEST_F(SettingsManager, AReaderGetsDefaultsForAnAbsentBlockWithoutAddingIt) {
    EXPECT_EQ(Settings::Gameplay()->skipFailCount, 3);
    EXPECT_FALSE(Settings::PrizeBox()->enabled);
    // The defaults are given to the reader only; the document still shows that the block was
    // absent.
    EXPECT_FALSE(Settings::Document()->gameplaySettings);
}

TEST_F(SettingsManager, HandsDownWhatCoreAndTheBackendClientRead) {
    // This counts as a read and sends the request that is answered below.
    const TQCore::CoreSettings defaults = m_manager->GetCoreSettings();
    EXPECT_EQ(
        std::tuple(defaults.loadTimeoutOnSubsequentBoots, defaults.imageCacheTimeout,
                   defaults.forceConnection.has_value(), defaults.pushNotifications.size(),
                   defaults.mutationHistory.has_value(), defaults.appstoreAndroidURL, defaults.trackingSoftForceAccept),
        std::tuple(std::nullopt, 0, false, 0u, false, "", false));

    LastCall().finished(Answer(R"({"settings": {"gameID": "trackmire", "updated_on": 1,
        "loadGameSettings": {"timeoutOnSubsequentBoots": 2500}, "webImageSettings": {"imageCacheTimeout": 7000},
        "forceConnectionSettings": {"enabled": true, "showAfterXBoots": 1, "showAfterXSessions": 2, "showAfterXGames": 3},
        "pushNotificationInfos": [{"timeInMilliSeconds": 60000, "title": "Push.Title", "message": "Push.Message"}],
        "mutationHistorySettings": {"defaultTimeOut": 20, "defaultPositiveMutationsCount": 30},
        "links": {"appstoreAndroidURL": "https://store.invalid/trackmire"}, "idfaSettings": {"softForceAccept": true}}})"));
    const TQCore::CoreSettings served = m_manager->GetCoreSettings();
    EXPECT_EQ(served.loadTimeoutOnSubsequentBoots, 2500);
    EXPECT_EQ(served.imageCacheTimeout, 7000);
    // Stops the test here if the value is absent, since the next lines dereference it.
    ASSERT_TRUE(served.forceConnection);
    EXPECT_EQ(std::tuple(served.forceConnection->showAfterXBoots, served.forceConnection->showAfterXSessions,
                         served.forceConnection->showAfterXGames),
              std::tuple(1, 2, 3));
    ASSERT_EQ(served.pushNotifications.size(), 1u);
    EXPECT_EQ(std::tuple(served.pushNotifications[0].timeInMilliSeconds, served.pushNotifications[0].title,
                         served.pushNotifications[0].message),
              std::tuple(60000, "Push.Title", "Push.Message"));
    ASSERT_TRUE(served.mutationHistory);
    EXPECT_EQ(std::pair(served.mutationHistory->defaultTimeOut, served.mutationHistory->defaultPositiveMutationsCount),
              std::pair(20, 30));
    EXPECT_EQ(served.appstoreAndroidURL, "https://store.invalid/trackmire");
    EXPECT_TRUE(served.trackingSoftForceAccept);

    // The higher updated_on is needed for this answer to replace the last. A disabled block is
    // handed down as none at all, even though it has a value for showAfterXBoots.
    LastCall().finished(Answer(R"({"settings": {"gameID": "trackmire", "updated_on": 2,
        "forceConnectionSettings": {"enabled": false, "showAfterXBoots": 1}}})"));
    EXPECT_FALSE(m_manager->GetCoreSettings().forceConnection);
}

}  // namespace
