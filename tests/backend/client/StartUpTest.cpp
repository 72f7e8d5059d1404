/*
 * Runs the whole app to check how an install gets its player, what it stores, and how it recovers
 * when the backend refuses or forgets that player. A test can set m_intercept to deal with
 * requests itself: true means that it has taken the request, even if it answers later or not at
 * all, and false lets the request through. Events fill m_created, m_fetched and
 * m_settingsReceived, which tests wait for as marks of how far a start has come. The last tests
 * put a mark into the arguments of their requests, to follow each one from a lost player to the
 * next.
 */
#include "backend/client/ServerEvents.h"
#include "backend/client/queue/RequestQueue.h"
#include "backend/objects/ResponseObjectHandler.h"
#include "backend/requests/levels/Level.h"
#include "backend/requests/levels/LevelOrder.h"
#include "backend/requests/levels/LevelServer.h"
#include "core/device/AppDelegateLoudspeaker.h"
#include "core/events/GameSettingsEvents.h"
#include "core/facade/Vodevudu.h"
#include "core/facade/access/ServerAccess.h"
#include "platform/data/Gzip.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/ProtectedStorage.h"
#include "services/ServiceTest.h"
#include "support/BackendProcess.h"
#include "support/LoopbackServer.h"
#include "support/Screenshot.h"

namespace {

using namespace testing;
using namespace GameRequests;
using Platform::HttpRequest;
using TQGameSettings::GameSettings::GameSettingsEvents;
using TQServer::Events::ServerEvents;
using Scenes = std::vector<std::string>;

/// What the backend answers to a signature that it does not know.
const Platform::HttpResponse REFUSED_SIGNATURE{.status = 401,
                                               .body = R"({"status": 401, "message": "The signature does not match"})"};

/// Asks for the catalogue as it is made, through a client that it drops at once.
struct Catalogue : Engine::Tracked, LevelServer::IDelegate {
    // A shipped or cached catalogue can arrive inside this call, before the constructor ends. The
    // backend's comes later, when the temporary LevelServer is long gone.
    Catalogue() { LevelServer(this).GetLevels(); }

    void GetLevelsSuccess(const TQServer::Server::Response& handler) override {
        // Each success gets a list of its own, so a cached catalogue and a fetched one stay apart
        // and in order of arrival.
        Scenes& scenes = deliveries.emplace_back();
        // The scenes follow the order that the answer gives for its levels, not the order in which
        // the hits are stored.
        for (const std::string& id : handler->GetHelperObject<LevelOrder>()->orderedLevelIDs) {
            scenes.push_back(handler->GetHit<Level>(id)->clientId);
        }
    }
    void GetLevelsFail(const TQServer::Server::ErrorTable&) override { ++failures; }

    std::vector<Scenes> deliveries;
    int failures = 0;
};

/// The whole app, from its first scene on.
class StartUpTest : public Testing::ServiceTest {
protected:
    StartUpTest() { Patch("Backend/Levels", R"([{"scene": "shipped"}, {"scene": "boss", "boss": true}])"); }

    void BeforeFirstScene() override {
        ServiceTest::BeforeFirstScene();
        // The requests and both counters begin anew with each start, so counts after a Restart
        // cover that run alone. The flag m_settingsReceived stays set once it has been raised.
        m_requests.clear();
        m_created = m_fetched = 0;
        GameSettingsEvents::Get().GameSettingsUpdated.Add(this, [this] { m_settingsReceived = true; });
        // Counts a creation only when the signing key is already stored as the event is raised.
        // Waiting for m_created therefore also checks that the key was kept.
        ServerEvents::Get().NewPlayer.Add(this, [this](const auto&) { m_created += !SigningKey().empty(); });
        // The event may come without a player, which does not count as fetched.
        ServerEvents::Get().GotPlayer.Add(this, [this](const auto& player) { m_fetched += player != nullptr; });
    }

    static std::string SigningKey() {
        return Engine::State<Platform::ProtectedStorage>().Get("authCreationKey").value_or("");
    }

    // Searches the method, the address and the body as one text, so a test need not know whether
    // an argument travels in the query or in the body.
    std::ptrdiff_t SentWith(const std::string& text) const {
        return std::ranges::count_if(m_requests, [&](const HttpRequest& request) {
            return (request.method + ' ' + request.url + request.body).find(text) != std::string::npos;
        });
    }

    /// From now on every request is answered as a creation with these resources.
    void AnswerWith(const std::string& resources) {
        // The resources are captured by value because the requests come long after this function
        // has returned.
        m_intercept = [resources](const HttpRequest&, const Platform::HttpCallback& answer) {
            // The inner answer is text within the outer JSON, and WriteJson escapes it. The
            // creation code 201 stands inside, while the HTTP status stays 200.
            const std::string inner = R"({"status": {"code": 201}, "resources": )" + resources + "}";
            answer({.status = 200, .body = Platform::WriteJson(Platform::JsonTable{{"response", inner}})});
            return true;
        };
    }

    void ExpectNowhereInTheClear(const std::string& secret) const {
        EXPECT_THAT(m_log.Text(), Not(HasSubstr(secret)));
        for (const auto& file : std::filesystem::directory_iterator(DataPath())) {
            std::string bytes = Platform::ReadFile(file).value_or("");
            // The secret could not be found in compressed bytes, so these files are unpacked
            // first, without the four bytes that precede the gzip data. The test on the start of
            // the extension also takes names that go on after ".gz".
            if (file.path().extension().string().starts_with(".gz")) bytes = Platform::Gunzip(bytes.substr(4)).value();
            EXPECT_EQ(bytes.find(secret), std::string::npos) << file;
        }
    }

    struct Outcome {
        int finished = 0;
        int errors = 0;
    };
    /// A signed request whose arguments carry the mark.
    static std::shared_ptr<Outcome> Ask(const char* mark) {
        // The callbacks share the outcome with the test, so it outlives a caller that ignores the
        // result, as one below does.
        auto outcome = std::make_shared<Outcome>();
        TQServer::Server::Request request{.endpoint = "bank"};
        request.requestData.args.Set("mark", mark);
        // Without a time-out the request can wait for the next player as long as it takes, and an
        // error can only come from an answer.
        Vodevudu::Server()->AddRequest(
            std::move(request), "", [outcome](const auto&) { ++outcome->errors; },
            [outcome](const auto&) { ++outcome->finished; }, nullptr, 0, TQCore::ServerAccess::NO_TIMEOUT);
        return outcome;
    }

    [[nodiscard]] bool RunUntilAPlayerOtherThan(const std::vector<std::string>& players) {
        return RunUntil([&] {
            const std::string player = Vodevudu::Server()->GetPlayerID();
            // There can be a moment without a player after one is lost, so an empty ID must not
            // pass as the next one.
            return !player.empty() && std::ranges::find(players, player) == players.end();
        });
    }

    std::ptrdiff_t Creations() const { return SentWith("POST https://live.trackmire.invalid:743/users"); }

    std::vector<HttpRequest> SentMarked(const std::string& mark) const {
        std::vector<HttpRequest> sent;
        // Only the address is searched, because the arguments of the requests that Ask makes
        // travel in the query.
        std::ranges::copy_if(m_requests, std::back_inserter(sent),
                             [&](const HttpRequest& request) { return request.url.find(mark) != std::string::npos; });
        return sent;
    }

    int m_created = 0;
    int m_fetched = 0;
    bool m_settingsReceived = false;
};

TEST_F(StartUpTest, WithNoBackendTheShippedCatalogueIsThereAtOnce) {
    SetReachable(false);
    Start();
    // The deliveries are read in the same statement that makes the catalogue. No frame runs in
    // between, so the shipped levels must arrive during the request itself.
    EXPECT_THAT(Catalogue().deliveries, ElementsAre(Scenes{"shipped", "boss"}));
}

TEST_F(StartUpTest, FirstLaterAndOfflineStartsOverTls) {
    const Testing::Certificate certificate;
    // Held in an optional so that the test can end the backend halfway and go on without it.
    std::optional<Testing::BackendProcess> backend(certificate);
    m_configuration = {{"liveBaseUrl", backend->Url()}, {"caFile", certificate.File().string()}};

    Start();
    ASSERT_TRUE(RunUntil([this] { return m_created == 1; }));
    // When the player has just been created, the creation is the only request that went out; the
    // others wait for a player to sign for.
    EXPECT_EQ(SentWith(backend->Url()), 1);
    const std::string player = Vodevudu::Server()->GetPlayerID();
    const std::string key = SigningKey();
    // That backend serves the real catalogue, not this test's.
    const Catalogue first;
    // The first delivery is what the install already has, the second the backend's answer.
    ASSERT_TRUE(RunUntil([&] { return first.deliveries.size() == 2; }));
    const Scenes served = first.deliveries.back();
    EXPECT_THAT(served, AllOf(Not(IsEmpty()), Not(Contains("shipped"))));
    EXPECT_TRUE(RunUntil([this] { return m_settingsReceived; }));

    Restart();
    // A later start fetches the stored player, and the counter below shows that it does not create
    // another.
    ASSERT_TRUE(RunUntil([this] { return m_fetched > 0; }));
    EXPECT_EQ(m_created, 0);
    EXPECT_EQ(Vodevudu::Server()->GetPlayerID(), player);

    Quit();
    backend.reset();
    // The cached catalogue is now an hour old and must still be delivered, exactly once and
    // without a failure.
    AdvanceClock(1h);
    Start();
    const Catalogue offline;
    RunFor(2s);
    EXPECT_THAT(offline.deliveries, ElementsAre(served));
    EXPECT_EQ(offline.failures, 0);

    // The files are searched after the app has ended, so that whatever it writes on the way out is
    // included.
    Quit();
    ExpectNowhereInTheClear(key);
}

TEST_F(StartUpTest, AWrongCertificateIsRefused) {
    const Testing::Certificate presented;
    // The client trusts this certificate while the backend presents the other one, so the
    // handshake has to fail.
    const Testing::Certificate trusted;
    const Testing::BackendProcess backend(presented);
    m_configuration = {{"liveBaseUrl", backend.Url()}, {"caFile", trusted.File().string()}};
    Start();
    RunFor(2s);
    // More than one attempt shows that a refused connection is tried again like other transport
    // failures.
    EXPECT_GT(SentWith("POST " + backend.Url() + "users"), 1);
    EXPECT_FALSE(Vodevudu::Server()->GetHasAuthPlayer());
}

TEST_F(StartUpTest, ABackendThatClosesWithoutAnAnswerIsAskedOncePerCheck) {
    // The creation is answered on a connection that stays open, and the requests that follow it are not.
    const std::string inner = R"({"status": {"code": 201}, "resources": {"hits": {"p": {"object_type": "player",
        "object_id": "p"}}, "order": ["p"], "creation_key": "k"}})";
    const std::string created = Platform::WriteJson(Platform::JsonTable{{"response", inner}});
    const Testing::LoopbackServer backend([&](const std::string& request) -> std::optional<std::string> {
        // Without a text to return the connection closes unanswered. Only the creation gets an
        // answer, as the uploads that the test watches need a player first.
        if (!request.starts_with("POST /users ")) return std::nullopt;
        return fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n{}", created.size(), created);
    });
    m_configuration = {{"liveBaseUrl", backend.Url()}};
    Start();
    ASSERT_TRUE(RunUntil([this] { return m_created == 1; }));

    // A check sends within one frame, so the frames in which the client sends are its checks. For each upload: the
    // frames in which it went out, and the times it did.
    constexpr auto INTERVAL = 3s;
    std::map<std::string, std::pair<int, int>> uploads;
    int checks = 0;
    for (int frame = 0; frame < INTERVAL.count() * m_frameRate; ++frame) {
        const size_t before = m_requests.size();
        Step();
        // Counts a frame once however many requests it sends, which makes this the number of
        // checks.
        checks += m_requests.size() > before;
        std::set<std::string> inThisFrame;
        for (size_t i = before; i < m_requests.size(); ++i) {
            if (m_requests[i].method != "PUT") continue;
            auto& [frames, sends] = uploads[m_requests[i].body];
            // The insertion succeeds only for the first send of a body in this frame. A body sent
            // twice in one frame adds 1 to frames and 2 to sends, and the comparison below fails.
            frames += inThisFrame.insert(m_requests[i].body).second;
            ++sends;
        }
    }

    const auto received = backend.Requests();
    ASSERT_FALSE(uploads.empty());
    for (const auto& [body, counts] : uploads) {
        const auto& [frames, sends] = counts;
        SCOPED_TRACE(body.substr(0, 200));
        EXPECT_EQ(sends, frames) << "more than one send in a check";
        // The blank line before the body marks the end of the headers, so only a request with
        // exactly this body counts. A hidden repeat by the transport would make more arrivals than
        // sends.
        EXPECT_EQ(std::ranges::count_if(
                      received, [&](const std::string& request) { return request.ends_with("\r\n\r\n" + body); }),
                  sends)
            << "each send arrives once";
    }
    // The connection drops every time, and the upload is tried again at every check: once at each.
    int longest = 0;
    // Uploads that were queued during the measurement had fewer chances. The one with the most
    // sends was there from the first check and must have gone out at each.
    for (const auto& [body, counts] : uploads) longest = std::max(longest, counts.second);
    EXPECT_EQ(longest, checks);
    // The number of checks that fit into the interval, give or take one because the measurement
    // can begin anywhere between two checks. A refresh time of 0.5 s, for instance, would give 6
    // and allow 5 to 7.
    const float due = INTERVAL / std::chrono::duration<float>(TQServer::Server::RequestQueue::QUEUE_REFRESH_TIME);
    EXPECT_GE(checks, due - 1);
    EXPECT_LE(checks, due + 1);
}

TEST_F(StartUpTest, AnIncompleteCreationAnswerStoresNothingAndTheNextStartTriesAgain) {
    // The first answer orders a player that is not among its hits, and the second has the player
    // but no key.
    for (const std::string resources : {R"({"hits": {}, "order": ["p"], "creation_key": "k"})",
                                        R"({"hits": {"p": {"object_type": "player"}}, "order": ["p"]})"}) {
        AnswerWith(resources);
        Restart();
        RunFor(2s);
        EXPECT_FALSE(Vodevudu::Server()->GetHasAuthPlayer());
        // Neither half may be stored, as a key without a player or a player without a key could
        // not be used at the next start.
        EXPECT_EQ(SigningKey(), "");
        m_intercept = nullptr;
    }
    EXPECT_THAT(m_log.Text(), HasSubstr("NewPlayerError code: -1"));
    Restart();
    EXPECT_TRUE(RunUntil([this] { return m_created == 1; }));
}

TEST_F(StartUpTest, APlayerWhoseKeyCannotBeStoredIsNotKeptForTheNextStart) {
    Start();
    const auto obstacle = DataPath() / "protected.dat";
    // A folder with a file in it now stands where the protected storage has its file, so writing
    // the key fails.
    Platform::WriteFileAtomically(obstacle / "inside", "");
    // Waiting for m_created would not work here, since it only counts players whose key was
    // stored.
    ASSERT_TRUE(RunUntil([this] { return m_settingsReceived; }));
    Quit();
    // The way must be clear before the next start, which can then store the key of the player it
    // creates.
    std::filesystem::remove_all(obstacle);

    Start();
    EXPECT_TRUE(RunUntil([this] { return m_created == 1; }));
}

TEST_F(StartUpTest, TheCreationSendsTheLocaleAndIsReportedWithItsCountryAndSegments) {
    m_deviceFacts.languageTag = "pt-BR";
    AnswerWith(R"({"hits": {"p": {"object_type": "player", "object_id": "p", "country": "BR"}}, "order": ["p"],
                   "extra_data": {"creation_key": "k", "segment_ids": ["a", "b"]}})");
    Start();
    RunFor(2s);
    // The device gives the language tag with a hyphen, and the backend gets it with an underscore.
    EXPECT_EQ(SentWith(R"("locale":"pt_BR")"), 1);
    EXPECT_THAT(Logged("player_created", "game_device_country"), ElementsAre("BR"));
    // The segments are reported as one value, joined by a comma.
    EXPECT_THAT(Logged("player_created", "game_segment_id"), ElementsAre("a,b"));
}

TEST_F(StartUpTest, ARefusedCatalogueIsReportedOnceAfterTheCachedOne) {
    Start();
    ASSERT_TRUE(RunUntil([this] { return m_created == 1; }));
    // Set only after the creation, so that the refusal meets the catalogue and not the making of
    // the player.
    m_intercept = [](const HttpRequest&, const Platform::HttpCallback& answer) {
        answer({.status = 500});
        return true;
    };
    const Catalogue catalogue;
    RunFor(2s);
    EXPECT_THAT(catalogue.deliveries, SizeIs(1));
    // A status 500 is final for the request. Had it been tried again, more failures would have
    // come within the 2 seconds.
    EXPECT_EQ(catalogue.failures, 1);
}

TEST_F(StartUpTest, AnOutdatedVersionIsAskedToUpgradeAndCannotGoOn) {
    // Every request gets this answer, the creation included, so the popup has to appear without a
    // player.
    m_intercept = [](const HttpRequest&, const Platform::HttpCallback& answer) {
        answer({.status = 426});
        return true;
    };
    StartToMainScene();
    RunFor(1s);
    EXPECT_EQ(TextOf("PopupForceUpgrade/Title"), "Time to update!");
    Testing::Snapshot("force_upgrade");

    // Neither the back button nor the button that opens the store may close the popup. The list of
    // addresses below shows that only one of the two opened the page.
    PressBack();
    Press("PopupForceUpgrade/OkButton");
    RunFor(1s);
    EXPECT_THAT(m_openedUrls, ElementsAre("https://store.example.org/org.example.trackmire"));
    EXPECT_TRUE(IsShowing("PopupForceUpgrade/Panel"));
}

TEST_F(StartUpTest, AKeyInThePreferencesMovesToProtectedStorage) {
    // Gives access to the preferences before the app has looked for a key, and Quit then stores
    // the old entry for the real start.
    StartWithoutScene();
    Engine::State<Platform::Preferences>().SetString("authCreationKey", "an old key");
    Quit();
    Start();
    EXPECT_EQ(SigningKey(), "an old key");
    // Kill gives the app no chance to tidy up, so the key must have left the preferences on disk
    // as soon as it was moved.
    Kill();
    ExpectNowhereInTheClear("an old key");
}

TEST_F(StartUpTest, TheAdvertisingIdAndPushTokenAreSentOnlyWhenTheyChange) {
    // The first run sends each value once. The second gets the same ones and sends neither, as the
    // counts begin anew with every start.
    for (const int expected : {1, 0}) {
        Restart();
        RunFor(3s);
        TQCore::Utils::AppDelegateLoudspeaker::Events::Get().RegisteredForRemoteNotifications.Raise("token");
        RunFor(1s);
        EXPECT_EQ(SentWith("advertising_id"), expected);
        EXPECT_EQ(SentWith("push_notification_token"), expected);
    }
}

TEST_F(StartUpTest, ThePlayersConsentRecordIsCompletedOnce) {
    // The backend has no entry for the policy at first, and an unanswered question counts as a refusal.
    for (const int expected : {1, 0}) {
        Restart();
        RunFor(3s);
        EXPECT_EQ(SentWith("refused"), expected);
    }
}

TEST_F(StartUpTest, GroupsAreDrawnOnceAndTheirLettersGoWithTheCreation) {
    // The weights 0 and 1 make the draw certain: "aim" has to give its second group, which is sent
    // as the letter B. The test "off" assigns no players, so not even its only group is drawn.
    Patch("Configs/ClientABTests", R"({"clientABTests": [
        {"vestraID": "aim", "groups": [{"clientID": "never", "weight": 0}, {"clientID": "always", "weight": 1}]},
        {"vestraID": "off", "assignPlayers": false, "groups": [{"clientID": "only", "weight": 1}]}]})");
    // Takes each request and never answers, so the creation stays open and is not repeated within
    // the run.
    m_intercept = [](const HttpRequest&, const Platform::HttpCallback&) { return true; };
    Start();
    RunFor(1s);
    EXPECT_EQ(SentWith(R"("client_ab_groups":{"aim":"B"})"), 1);
    Restart();
    RunFor(1s);
    // The second run knows its group from the first and does not report it again.
    EXPECT_EQ(SentWith("client_ab_groups"), 0);
    EXPECT_EQ(Vodevudu::Server()->GetClientABGroupIDFromTestID("aim"), "always");
    EXPECT_EQ(Vodevudu::Server()->GetClientABGroupIDFromTestID("off"), std::nullopt);
}

TEST_F(StartUpTest, ARefusedPlayerIsReplacedOnlyIfTheBackendHadAcceptedIt) {
    Start();
    ASSERT_TRUE(RunUntil([this] { return m_settingsReceived; }));
    Quit();
    // From now on the backend creates players and then refuses them.
    int creations = 0;
    m_intercept = [&](const HttpRequest& request, const Platform::HttpCallback& answer) {
        // The comma counts the creation and then returns false, which leaves the answer to the
        // test's usual backend.
        if (request.method == "POST" && request.url.ends_with("/users")) return ++creations, false;
        answer(REFUSED_SIGNATURE);
        return true;
    };

    // The first player had been accepted, so its refusal leads to one new player. That one is
    // refused before it was ever accepted, and is kept, also across the second start. Otherwise
    // each refusal would create yet another player.
    for (int run = 0; run < 2; ++run) {
        Restart();
        RunFor(10s);
    }
    EXPECT_EQ(creations, 1);
    EXPECT_FALSE(SigningKey().empty());
    EXPECT_THAT(m_log.Text(), HasSubstr("The backend refuses the player that it created for this install"));
    // Only the creation and the event uploads need no signature.
    const auto needsNoSignature = [](const HttpRequest& request) {
        return request.url.ends_with("/users") || request.url.find(".invalid:743/?") != std::string::npos;
    };
    for (const HttpRequest& request : m_requests) {
        const bool isSigned = (request.url + request.body).find("request_data_hash") != std::string::npos;
        EXPECT_TRUE(isSigned || needsNoSignature(request)) << request.url;
    }
}

TEST_F(StartUpTest, WhatWaitsWhenTheBackendForgetsThePlayerGoesOnceSignedForTheNextOne) {
    Start();
    ASSERT_TRUE(RunUntil([this] { return m_settingsReceived; }));
    const std::string lost = Vodevudu::Server()->GetPlayerID();
    // From now on the backend refuses the player. Two of its requests are held on their way: the refusal of one makes
    // the install start over, the other comes back unanswered once the next player exists, and so waits signed.
    std::map<std::string, Platform::HttpCallback> held{{"under-way", nullptr}, {"dropped", nullptr}};
    m_intercept = [&](const HttpRequest& request, const Platform::HttpCallback& answer) {
        const std::string sent = request.url + request.body;
        // Requests that do not name the lost player pass, among them the creation of the next one
        // and what is signed for it.
        if (sent.find(lost) == std::string::npos) return false;
        for (auto& [mark, holder] : held) {
            // Holds the first send of each mark and keeps its callback. A further send for the
            // lost player finds the holder taken and is refused below.
            if (sent.find(mark) != std::string::npos && !holder) return holder = answer, true;
        }
        return answer(REFUSED_SIGNATURE), true;
    };
    const auto allHeld = [&] { return std::ranges::all_of(held, [](const auto& entry) { return !!entry.second; }); };
    const auto underWay = Ask("under-way");
    const auto dropped = Ask("dropped");
    ASSERT_TRUE(RunUntil(allHeld));
    // No frame runs between this and the refusal, so the request is still waiting in the queue
    // when the player is lost.
    const auto unsent = Ask("unsent");
    held["under-way"](REFUSED_SIGNATURE);
    ASSERT_TRUE(RunUntilAPlayerOtherThan({lost}));
    // A transport failure normally repeats a request unchanged. Here the old signature belongs to
    // a lost player, so the request must be signed anew before it goes.
    held["dropped"](Platform::HttpResponse::Failure("The connection was closed"));
    RunFor(3s);

    const std::string next = Vodevudu::Server()->GetPlayerID();
    ASSERT_NE(next, lost);
    const struct {
        const char* mark;
        std::shared_ptr<Outcome> outcome;
        // Two sends are the held one and the one for the next player. The request that had not
        // left yet goes only once.
        size_t sends;
    } cases[] = {{"under-way", underWay, 2}, {"dropped", dropped, 2}, {"unsent", unsent, 1}};
    for (const auto& [mark, outcome, sends] : cases) {
        SCOPED_TRACE(mark);
        EXPECT_EQ(outcome->finished, 1);
        EXPECT_EQ(outcome->errors, 0);
        // Each send that the backend refused would have been repeated.
        const std::vector<HttpRequest> sent = SentMarked(mark);
        ASSERT_EQ(sent.size(), sends);
        EXPECT_THAT(sent.back().url, AllOf(HasSubstr(next), HasSubstr("request_data_hash")));
    }
}

TEST_F(StartUpTest, ARequestThatHasUsedUpItsRetriesStillGoesAgainForTheNextPlayer) {
    Start();
    ASSERT_TRUE(RunUntil([this] { return m_settingsReceived; }));
    const std::string lost = Vodevudu::Server()->GetPlayerID();
    // The connection drops under the request as many times as a request may be retried, and then the backend has
    // forgotten its player.
    constexpr int DROPS = TQServer::Server::MAX_RETRIES;
    int drops = 0;
    m_intercept = [&](const HttpRequest& request, const Platform::HttpCallback& answer) {
        const std::string sent = request.url + request.body;
        if (sent.find("retried") == std::string::npos || sent.find(lost) == std::string::npos) return false;
        // The first DROPS sends fail in transport and the one after them is refused.
        answer(drops++ < DROPS ? Platform::HttpResponse::Failure("The connection was closed") : REFUSED_SIGNATURE);
        return true;
    };
    const auto outcome = Ask("retried");
    ASSERT_TRUE(RunUntilAPlayerOtherThan({lost}));
    RunFor(3s);

    EXPECT_EQ(outcome->finished, 1);
    EXPECT_EQ(outcome->errors, 0);
    const std::vector<HttpRequest> sent = SentMarked("retried");
    // The dropped sends, the refused one and the one for the next player. With 3 retries, for
    // example, that would be 3 + 1 + 1 = 5.
    ASSERT_EQ(sent.size(), DROPS + 2);
    EXPECT_THAT(sent.back().url, AllOf(HasSubstr(Vodevudu::Server()->GetPlayerID()), HasSubstr("request_data_hash")));
}

TEST_F(StartUpTest, ARequestOfAPlayerLostEarlierInTheRunGoesAgainForTheCurrentOne) {
    Start();
    ASSERT_TRUE(RunUntil([this] { return m_settingsReceived; }));
    // Leaves out the creation of the first player, so that Creations below counts only the
    // replacements.
    m_requests.clear();
    std::vector<std::string> lost;
    // The backend refuses each lost player, and holds a request of the first on its way.
    Platform::HttpCallback early;
    m_intercept = [&](const HttpRequest& request, const Platform::HttpCallback& answer) {
        const std::string sent = request.url + request.body;
        // Only the first send is held; the empty callback tells that none has been yet.
        if (sent.find("early") != std::string::npos && !early) return early = answer, true;
        const auto byLost = [&](const std::string& player) { return sent.find(player) != std::string::npos; };
        // No player is lost at first, so everything else passes until the loop adds one.
        if (std::ranges::none_of(lost, byLost)) return false;
        return answer(REFUSED_SIGNATURE), true;
    };
    const auto held = Ask("early");
    ASSERT_TRUE(RunUntil([&] { return early != nullptr; }));
    for (const auto& [acceptedMark, refusedMark] :
         {std::pair{"accepted-1", "refused-1"}, {"accepted-2", "refused-2"}}) {
        SCOPED_TRACE(refusedMark);
        // The player is accepted before the backend forgets it.
        const auto accepted = Ask(acceptedMark);
        // A player that was never accepted would not be replaced, so each one needs a success
        // before it is lost.
        ASSERT_TRUE(RunUntil([&] { return accepted->finished == 1; }));
        lost.push_back(Vodevudu::Server()->GetPlayerID());
        // Its outcome does not matter; the refusal of this request is what makes the install start
        // over.
        Ask(refusedMark);
        ASSERT_TRUE(RunUntilAPlayerOtherThan(lost));
    }
    // This refusal concerns the first player, but the third is current by now. It must not cost
    // the current one, so the creations stay at 2, and the request goes once more with the current
    // player's signature.
    early(REFUSED_SIGNATURE);
    RunFor(3s);

    EXPECT_EQ(Creations(), 2);
    EXPECT_EQ(held->finished, 1);
    EXPECT_EQ(held->errors, 0);
    const std::vector<HttpRequest> sent = SentMarked("early");
    ASSERT_EQ(sent.size(), 2);
    EXPECT_THAT(sent.back().url, HasSubstr(Vodevudu::Server()->GetPlayerID()));
}

}  // namespace
