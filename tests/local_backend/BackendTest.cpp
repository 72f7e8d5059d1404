/*
 * Hands requests to a Backend as plain values and checks the status, the JSON envelope and the
 * files it leaves. The fixture gives each test its own data and asset folders and one registered
 * player, whose key signs requests through Signed. Ask sends such a request and unwraps the answer
 * with Resources, while refusals go from Handle to ExpectRefusal. Some tests also open a Store on
 * the backend's data folder, to read what was written or to plant records. Helpers look at
 * m_player when called, so assigning a new player to it moves later requests to him.
 */
#include "local_backend/Backend.h"

#include <gmock/gmock.h>

#include "local_backend/Store.h"
#include "platform/data/Encoding.h"
#include "platform/data/Hashing.h"
#include "platform/storage/Files.h"
#include "support/Folders.h"
#include "support/LogCapture.h"

namespace LocalBackend {
namespace {

using namespace Platform;

// Walks down one table per key and returns a reference into `tree` itself, not a copy. A result
// taken from a temporary, such as At(ParseJson(...), ...), must therefore be used or copied within
// the same full expression. A node on the way that is not a table makes std::get throw, which
// fails the test.
const Json& At(const Json& tree, std::initializer_list<std::string_view> path) {
    const Json* node = &tree;
    for (const std::string_view key : path) node = &std::get<JsonTable>(node->Value()).At(key);
    return *node;
}

const std::string& Text(const Json& value) {
    return std::get<std::string>(value.Value());
}

// The envelope's "response" is a string that itself holds JSON, so the body is parsed, that text
// taken out and parsed again. The return by value copies the resources before the temporary trees
// die.
Json Resources(const HttpResponse& response) {
    EXPECT_EQ(response.status, 200) << response.body;
    return At(ParseJson(Text(At(ParseJson(response.body), {"response"}))), {"resources"});
}

// The status is given twice, as the HTTP status and as a number in the envelope, and the two must
// agree.
void ExpectRefusal(const HttpResponse& response, int status) {
    EXPECT_EQ(response.status, status) << response.body;
    EXPECT_EQ(At(ParseJson(response.body), {"status"}), Json(status));
}

/// Its clock stands still.
class BackendTest : public testing::Test {
protected:
    struct Player {
        std::string id;
        std::string key;
    };

    Player NewPlayer() {
        // Registration is the one player request sent without a signature, since the key comes
        // with its answer. The locale matters later: "pt_BR" is what makes the player's country
        // "BR".
        const Json created = Resources(m_backend.Handle({"POST", "/users", "", R"({"locale": "pt_BR"})"}));
        return {Text(At(created, {"order"}).If<JsonList>()->at(0)), Text(At(created, {"creation_key"}))};
    }

    /// With a `time`, the client made the request then.
    static Incoming Signed(const Player& player, const std::string& method, const std::string& path,
                           const char* args = "{}", std::optional<int64_t> time = std::nullopt) {
        // The arguments travel as text inside a string, and the hash is taken over exactly that
        // text with the player's key. Writing the JSON anew after hashing could change its bytes,
        // so `data` is made once and used for both. The path is part of the signed text too, which
        // ties a signature to one endpoint.
        JsonTable signedData{{"args", ParseJson(args)}, {"uri", "https://a.example:743" + path}};
        if (time) signedData.Set("time", *time);
        const std::string data = WriteJson(signedData);
        const JsonTable payload{{"request_data", data},
                                {"request_data_hash", EncodeBase64(HmacSha256(player.key, data))},
                                {"auth_player_id", player.id}};
        // A GET carries the three payload fields in its query, other methods as a JSON body.
        // Base64 and JSON contain characters such as "+", "=" and "&" that mean something in a
        // query, hence the percent-encoding of each value.
        if (method != "GET") return {method, path, "", WriteJson(payload)};
        std::string query;
        for (const auto& [name, value] : payload) query += name + "=" + PercentEncode(Text(value)) + "&";
        return {method, path, query};
    }

    Json Ask(const std::string& method, const std::string& path, const char* args = "{}") {
        return Resources(m_backend.Handle(Signed(m_player, method, path, args)));
    }

    Testing::LogCapture m_log;
    Testing::TemporaryFolder m_data;
    Testing::TemporaryFolder m_assets;
    // Members are built in the order declared: the folders must exist before the backend is given
    // their paths, and the backend before NewPlayer can ask it for m_player. The test's own asset
    // folder is listed ahead of the source tree's, and tests put their data files there.
    Backend m_backend{m_data.Path(), {m_assets.Path(), Testing::SourceFolder() / "assets"}};
    Player m_player = NewPlayer();
};

TEST_F(BackendTest, EverySignedEndpointAnswersItsPlayerAndNobodyElse) {
    const std::string own = "/users/" + m_player.id;
    const std::pair<std::string, std::string> endpoints[] = {{"GET", own},
                                                             {"PUT", own},
                                                             {"POST", "/users/facebook-authenticate"},
                                                             {"PUT", "/gdpr/consent"},
                                                             {"GET", "/games-settings"},
                                                             {"GET", "/trackmire/levels"},
                                                             {"GET", "/bank"},
                                                             {"GET", "/currencies"},
                                                             {"GET", "/inventory-items"},
                                                             {"GET", "/inventory"},
                                                             {"POST", "/partial-online-data"},
                                                             {"GET", "/cross-promotion"},
                                                             {"GET", "/xpromo/query"},
                                                             {"POST", "/analytics_events"},
                                                             {"POST", "/mopub-impressions"}};
    const Player other = NewPlayer();
    std::map<std::string, Json> typeById;
    for (const auto& [method, path] : endpoints) {
        SCOPED_TRACE(method + " " + path);
        // One set of arguments serves all endpoints: the empty lists satisfy those that read them,
        // and the others must put up with them.
        const Json resources = Ask(method, path, R"({"consent_list": [], "events": [], "queue": []})");
        EXPECT_THAT(WriteJson(resources), testing::Not(testing::AnyOf(testing::HasSubstr("freeze_requests"),
                                                                      testing::HasSubstr(m_player.key))));
        for (const char* group : {"hits", "helper_objects"}) {
            for (const auto& [id, document] : *At(resources, {group}).If<JsonTable>()) {
                const Json& type = At(document, {"object_type"});
                // emplace leaves an existing entry alone and returns it, so the first sighting of
                // an id compares with itself and each later one with the first. An object that
                // appears in several answers must have the same type in all of them.
                EXPECT_EQ(typeById.emplace(id, type).first->second, type) << id;
            }
        }

        // Four ways to fail: no signature, a signature made with another player's key, an id that
        // belongs to nobody, and a good signature over another path. The first three leave the
        // sender unproven and give 401; in the last the player is known but the request is not for
        // this address, so it gives 403.
        ExpectRefusal(m_backend.Handle({method, path, "", "{}"}), 401);
        ExpectRefusal(m_backend.Handle(Signed({m_player.id, other.key}, method, path)), 401);
        ExpectRefusal(m_backend.Handle(Signed({"' OR 1=1 --", ""}, method, path)), 401);
        Incoming redirected = Signed(m_player, method, "/elsewhere");
        redirected.path = path;
        ExpectRefusal(m_backend.Handle(redirected), 403);
    }
    // Here the signature is right and covers the right path, but the record belongs to someone
    // else.
    for (const char* method : {"GET", "PUT"}) ExpectRefusal(m_backend.Handle(Signed(other, method, own)), 403);
}

// The balance traces what was applied: 20 + 1 from the first upload, then 300 once from the
// second, as index 2 is known and index 4 comes twice, which makes 321. The third upload repeats
// index 1 and adds nothing.
TEST_F(BackendTest, AppliesEachJournalIndexOnceAndABatchWholeOrNotAtAll) {
    const auto upload = [&](std::vector<std::pair<int, int>> amountByIndex, const char* lastType = "bank") {
        JsonList queue;
        for (const auto& [index, amount] : amountByIndex) {
            // The last entry's type also goes to entries sharing its index. With "player" as
            // `lastType`, {5, 4000} stays a valid bank change and {6, 1} becomes the one that
            // spoils the batch.
            queue.emplace_back(JsonTable{{"mutation_index", index},
                                         {"object_type", index == amountByIndex.back().first ? lastType : "bank"},
                                         {"parameters", JsonTable{{"amount", amount}, {"currency_code", "coin"}}}});
        }
        const std::string args = WriteJson(JsonTable{{"queue", queue}});
        return m_backend.Handle(Signed(m_player, "POST", "/partial-online-data", args.c_str()));
    };
    // The lambda returns by value, as its deduced type drops the reference, so the result outlives
    // the parsed answer.
    const auto confirmed = [&](const HttpResponse& response) {
        return At(Resources(response), {"hits", "journal_" + m_player.id, "current_mutation_index"});
    };
    const auto balances = [&] { return At(Ask("GET", "/bank"), {"hits", "bank_" + m_player.id, "balances"}); };

    // The confirmed index is the highest applied, not the last in the queue: 2 comes before 1 here
    // and the answer is still 2.
    EXPECT_EQ(confirmed(upload({{2, 20}, {1, 1}})), Json(2));
    EXPECT_EQ(confirmed(upload({{2, 20}, {4, 300}, {4, 300}})), Json(4));
    EXPECT_EQ(confirmed(upload({{1, 1}})), Json(4));
    ExpectRefusal(upload({{5, 4000}, {6, 1}}, "player"), 400);
    EXPECT_EQ(balances(), ParseJson(R"({"coin": 321})"));

    // Index 5 is still free, because the refused batch did not use it up. Adding INT32_MAX to 321
    // would pass the 32-bit range, and the balance stops at INT32_MAX instead of wrapping.
    EXPECT_EQ(confirmed(upload({{5, INT32_MAX}})), Json(5));
    EXPECT_EQ(At(balances(), {"coin"}), Json(INT32_MAX));
    m_player = NewPlayer();
    EXPECT_EQ(balances(), Json(JsonTable{}));
}

TEST_F(BackendTest, BadInputGetsAnErrorEnvelope) {
    // The oversized body is only spaces, so it is not JSON either; 413 rather than 400 shows that
    // the size is judged first. The 10,000 open brackets must end in an ordinary refusal, however
    // deep the nesting. The last case is properly signed, so its 400 comes from the argument, not
    // from the signature.
    const std::pair<Incoming, int> cases[] = {
        {{"POST", "/users", "", "{"}, 400},
        {{"POST", "/users", "", std::string(10'000, '[')}, 400},
        {{"POST", "/users", "", R"({"locale": 5})"}, 400},
        {{"POST", "/users", "", std::string(Backend::MAX_REQUEST_BYTES + 1, ' ')}, 413},
        {{"GET", "/bank", "a=%zz"}, 400},
        {{"GET", "/%"}, 400},
        {{"DELETE", "/users"}, 404},
        {Signed(m_player, "PUT", "/gdpr/consent", R"({"consent_list": [7]})"), 400},
    };
    for (const auto& [request, status] : cases) ExpectRefusal(m_backend.Handle(request), status);
}

// The update sets "advertising_id" but leaves "player_type" as it was, so a client cannot pick its
// own type. Two consents with the same id leave one entry, the one with device time 6.
TEST_F(BackendTest, ThePlayerComesWithUpdatesAndTheLatestConsent) {
    Ask("PUT", "/users/" + m_player.id, R"({"advertising_id": "AB", "player_type": "tarvok_player"})");
    Ask("PUT", "/gdpr/consent", R"({"consent_list": [{"consent_id": "1", "status": "consented", "device_time": 5}]})");
    Ask("PUT", "/gdpr/consent", R"({"consent_list": [{"consent_id": "1", "status": "refused", "device_time": 6}]})");

    const Json fetched = Ask("GET", "/users/" + m_player.id);
    EXPECT_EQ(At(fetched, {"hits", m_player.id, "country"}), Json("BR"));
    EXPECT_EQ(At(fetched, {"hits", m_player.id, "advertising_id"}), Json("AB"));
    EXPECT_EQ(At(fetched, {"hits", m_player.id, "player_type"}), Json("guest_player"));
    EXPECT_EQ(At(fetched, {"helper_objects", "consent_" + m_player.id, "consents"}),
              ParseJson(R"([{"consent_id": "1", "status": "refused", "device_time": 6}])"));
    for (const auto& file : std::filesystem::directory_iterator(m_data.Path())) {
        using std::filesystem::perms;
        // Whatever lies directly in the data folder must have mode 0600, with no access for group
        // or others.
        EXPECT_EQ(file.status().permissions(), perms::owner_read | perms::owner_write) << file;
    }
}

// Each request would leave a trace if applied twice: gems would be 10 instead of 5, the events
// would double, and the acquisition list would have two entries.
TEST_F(BackendTest, ARepeatIsGivenTheFirstAnswerAndChangesNothing) {
    const std::string bank = "bank_" + m_player.id;
    const Incoming requests[] = {
        Signed(m_player, "POST", "/partial-online-data", R"({"queue": [{"mutation_index": 1, "object_type": "bank",
            "parameters": {"amount": 5, "currency_code": "gems"}}], "returned_object_types": ["bank"]})"),
        Signed(m_player, "POST", "/analytics_events", R"({"events": [{"name": "a"}]})"),
        {"POST", "/", "", R"({"name": "b"})"},
        Signed(m_player, "PUT", "/users/" + m_player.id, R"({"acquisition": {"network": "c"}})"),
    };
    for (const Incoming& request : requests) {
        SCOPED_TRACE(request.path);
        const Json first = Resources(m_backend.Handle(request));
        Incoming repeat = request;
        // The repeat comes at another time but has the same content. Its resources must equal the
        // first ones, while the "time" beside them is that of the repeat.
        repeat.epochMilliseconds = 60'000;
        const HttpResponse again = m_backend.Handle(repeat);
        EXPECT_EQ(Resources(again), first);
        EXPECT_EQ(At(ParseJson(Text(At(ParseJson(again.body), {"response"}))), {"time"}).Integer(), 60'000);
    }

    EXPECT_EQ(At(Ask("GET", "/bank"), {"hits", bank, "balances"}), ParseJson(R"({"gems": 5})"));
    EXPECT_EQ(Json(Store(m_data.Path()).Events()), ParseJson(R"([{"name": "a"}, {"name": "b"}])"));
    const Json player = Ask("GET", "/users/" + m_player.id);
    EXPECT_EQ(At(player, {"hits", m_player.id, "acquisition"}), ParseJson(R"([{"network": "c"}])"));
    // Another player's request of the same text is his own.
    const Player other = NewPlayer();
    // The event text is the same, but the player id and the hash differ, so this is no repeat: two
    // events become three.
    Resources(m_backend.Handle(Signed(other, "POST", "/analytics_events", R"({"events": [{"name": "a"}]})")));
    EXPECT_EQ(std::ssize(Store(m_data.Path()).Events()), 3);
}

TEST_F(BackendTest, AnUpdateThatWasMadeEarlierNeverUndoesALaterOne) {
    constexpr int64_t NOW = 1'700'000'000'000;
    // The LL suffix matters: 30 * 24 * 3600 * 1000 is 2,592,000,000, more than a 32-bit int can
    // hold.
    constexpr int64_t MONTH_AGO = NOW - 30LL * 24 * 3600 * 1000;
    const auto consent = [&](const char* status, int64_t deviceTime) {
        const std::string args = WriteJson(
            JsonTable{{"consent_list",
                       JsonList{JsonTable{{"consent_id", "1"}, {"status", status}, {"device_time", deviceTime}}}}});
        return Signed(m_player, "PUT", "/gdpr/consent", args.c_str(), deviceTime);
    };
    const auto update = [&](const char* args, int64_t madeAt) {
        return Signed(m_player, "PUT", "/users/" + m_player.id, args, madeAt);
    };
    const auto link = [&](const char* account, int64_t madeAt) {
        Incoming request = Signed(m_player, "POST", "/users/facebook-authenticate", "{}", madeAt);
        Json payload = ParseJson(request.body);
        // The account goes beside "request_data", not into it, so the hash that Signed made still
        // matches after this change.
        payload.If<JsonTable>()->Set("facebook_id", account);
        request.body = WriteJson(payload);
        return request;
    };
    // Applied before the later one, then replayed; and first arriving after the later one.
    const std::function<std::vector<Incoming>()> orders[] = {
        [&] {
            return std::vector{consent("consented", MONTH_AGO),   consent("refused", NOW),
                               consent("consented", MONTH_AGO),   update(R"({"name": "old"})", MONTH_AGO),
                               update(R"({"name": "new"})", NOW), update(R"({"name": "old"})", MONTH_AGO)};
        },
        [&] {
            return std::vector{consent("refused", NOW),
                               consent("consented", MONTH_AGO),
                               update(R"({"name": "new"})", NOW),
                               update(R"({"name": "old", "country": "FR"})", MONTH_AGO),
                               link("new", NOW),
                               link("old", MONTH_AGO)};
        },
    };
    for (const auto& order : orders) {
        m_player = NewPlayer();
        // Resources expects 200, so an update that comes too late is still accepted, not refused;
        // it merely must not replace newer values.
        for (const Incoming& request : order()) Resources(m_backend.Handle(request));
        const Json fetched = Ask("GET", "/users/" + m_player.id);
        EXPECT_EQ(At(fetched, {"helper_objects", "consent_" + m_player.id, "consents"}),
                  Json(JsonList{JsonTable{{"consent_id", "1"}, {"status", "refused"}, {"device_time", NOW}}}));
        EXPECT_EQ(At(fetched, {"hits", m_player.id, "name"}), Json("new"));
    }
    const Json fetched = Ask("GET", "/users/" + m_player.id);
    // Lateness is judged field by field. The old update loses its "name" to the newer one, but its
    // "country" has no newer rival, so "FR" replaces the "BR" of registration.
    EXPECT_EQ(At(fetched, {"hits", m_player.id, "country"}), Json("FR"));
    EXPECT_EQ(At(fetched, {"hits", m_player.id, "facebook_id"}), Json("new"));
}

// The date follows the document's content rather than the file: adding a second level rewrites
// Levels.json yet leaves level_1's date alone, while a new "boss" field in level_1 moves it
// forward. The backend is running already, so it must notice the rewritten file by itself.
TEST_F(BackendTest, ADocumentIsNewerExactlyWhenItsDataFileChanged) {
    const auto updatedOn = [&](const char* levels) {
        WriteFileAtomically(m_assets.Path() / "Backend/Levels.json", levels);
        return At(Ask("GET", "/trackmire/levels"), {"hits", "level_1", "updated_on"}).Integer();
    };
    const auto first = updatedOn(R"([{"scene": "a"}])");
    EXPECT_EQ(updatedOn(R"([{"scene": "a"}, {"scene": "b"}])"), first);
    EXPECT_GT(updatedOn(R"([{"scene": "a", "boss": true}])"), first);
}

TEST_F(BackendTest, UploadsAreKeptWholeOrNotAtAllAndTheOldestEventsGo) {
    const auto upload = [&](std::string body) { return m_backend.Handle({"POST", "/", "", std::move(body)}); };
    // One body may hold several JSON objects with nothing between them. The braces and the escaped
    // quote inside the first string must not be taken for the boundary. In the next upload the
    // second object is cut short, and the sound first one is not kept either.
    Resources(upload(R"({"a": "}\"{"}{"b": {}})"));
    ExpectRefusal(upload(R"({"c": 1}{"d")"), 400);
    EXPECT_EQ(Json(Store(m_data.Path()).Events()), ParseJson(R"([{"a": "}\"{"}, {"b": {}}])"));

    std::string many;
    // Starts at 1, so it makes MAX_EVENTS - 1 objects. With the two already stored that is one too
    // many, so the oldest, "a", goes and "b" becomes the front.
    for (int i = 1; i < Store::MAX_EVENTS; ++i) many += "{}";
    Resources(upload(many));
    const JsonList events = Store(m_data.Path()).Events();
    // An assertion that stops the test, since front() on an empty list would be undefined.
    ASSERT_EQ(std::ssize(events), Store::MAX_EVENTS);
    EXPECT_TRUE(events.front().Find("b"));
}

TEST_F(BackendTest, RecordsThatLostTheirFieldsStillTakeChanges) {
    // Publishes the player, bank and journal records anew with just an id and a type. The changes
    // that follow must create the lists, balances and index they need instead of counting on
    // finding them.
    for (const char* prefix : {"", "bank_", "journal_"}) Store(m_data.Path()).Publish({prefix + m_player.id, "any"});
    Ask("PUT", "/users/" + m_player.id, R"({"acquisition": {}})");
    Ask("POST", "/partial-online-data", R"({"queue": [
        {"mutation_index": 1, "object_type": "bank", "parameters": {"amount": 5, "currency_code": "gems"}}]})");
    EXPECT_EQ(At(Ask("GET", "/bank"), {"hits", "bank_" + m_player.id, "balances", "gems"}), Json(5));
}

// The origin comes from each request, so the same file gives different addresses to the two
// askers. Strings under "/content/" get it put in front, inside nested lists too; "/elsewhere"
// stays as it is.
TEST_F(BackendTest, AddressesOfContentLeadToTheBackendThatWasAsked) {
    WriteFileAtomically(m_assets.Path() / "Backend/CrossPromotion.json", R"({"hits": [{"object_id": "a",
        "object_type": "cross_promotion_ad", "video_url": "/content/a.mp4", "other": ["/content/b", "/elsewhere"]}],
        "helpers": []})");
    for (const char* origin : {"https://live.trackmire.invalid:743", "https://127.0.0.1:8743"}) {
        Incoming request = Signed(m_player, "GET", "/cross-promotion");
        request.origin = origin;
        const Json resources = Resources(m_backend.Handle(request));
        const Json& promotion = At(resources, {"hits", "a"});
        EXPECT_EQ(At(promotion, {"video_url"}), Json(origin + std::string("/content/a.mp4")));
        EXPECT_EQ(At(promotion, {"other"}), Json(JsonList{origin + std::string("/content/b"), "/elsewhere"}));
    }
}

TEST_F(BackendTest, ServesContentAndNothingBesideIt) {
    WriteFileAtomically(m_assets.Path() / "Content/ads/a b.png", "picture");
    // This file lies beside the Content folder, so a path that climbed out of it would find
    // something real to serve.
    WriteFileAtomically(m_assets.Path() / "secret", "secret");
    const HttpResponse picture = m_backend.Handle({"GET", "/content/ads/a%20b.png"});
    EXPECT_EQ(picture.body, "picture");
    EXPECT_EQ(picture.contentType, "image/png");
    // In turn: a plain climb, the same one percent-encoded, an absolute path after the prefix, a
    // folder, and an existing file's name followed by an encoded NUL, which a C string would cut
    // off.
    for (const char* path : {"/content/../secret", "/content/%2e%2e%2fsecret", "/content//etc/passwd", "/content/ads",
                             "/content/ads/a%20b.png%00"}) {
        ExpectRefusal(m_backend.Handle({"GET", path}), 404);
    }
}

}  // namespace
}  // namespace LocalBackend
