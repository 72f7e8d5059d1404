/*
 * Drives the request queue while the test plays the backend, and checks which calls go out, when,
 * and what their callers hear. A test queues requests, lets a check send them and answers them
 * oldest first, so the order of the Queue calls decides which request an answer belongs to. The
 * size of m_requests shows whether a call was shared, repeated or held back, and TakeHeard returns
 * the outcomes in the order in which callers heard them.
 */
#include <cmath>

#include "ClientTest.h"
#include "platform/storage/Preferences.h"

namespace {

using namespace testing;
using Platform::Json;

class QueueTest : public Testing::ClientTest {
protected:
    // The client already runs when a test body begins, so a hook for the start would only affect a
    // later one.
    QueueTest() { StartClient(); }
};

TEST_F(QueueTest, CallsAreSignedAndThePlayerIdIsEscaped) {
    Request put{.method = "PUT", .endpoint = "users", .uriObject = PLAYER_ID, .action = "name"};
    put.requestData.args.Set("name", "Zoë");
    Queue(put);
    Queue({.endpoint = "users", .uriObject = "..", .unAuthPayload = {{"game_id", "a&b"}}});
    // Queuing alone sends nothing. The check falls between 0.4 and 0.6 seconds, which is why
    // RunQueueCheck runs for 0.55.
    RunFor(0.4s);
    EXPECT_THAT(m_requests, IsEmpty());
    RunFor(0.2s);

    ASSERT_THAT(m_requests, SizeIs(2));
    const std::string url = "https://live.trackmire.invalid:743/users/player%201%2Fa/name";
    EXPECT_EQ(m_requests[0].url, url + "?auth_player_id=player%201%2Fa");
    EXPECT_THAT(m_requests[0].headers, ElementsAre(Pair("content-type", "application/json")));
    // The signed text is compared to the letter, with its spacing and the escaped ë. Its uri is
    // the address without the query.
    EXPECT_EQ(Payload(m_requests[0]).At("request_data"),
              Json(R"({"args":{"name":"Zo\u00eb"}, "time":1705320000000, "uri":")" + url + "\"}"));
    // An unescaped ".." would be read as a step up in the path.
    EXPECT_THAT(m_requests[1].url, HasSubstr("/users/%2E%2E?install_id="));
    EXPECT_EQ(Payload(m_requests[1]).At("game_id"), Json("a&b"));
    EXPECT_THAT(m_requests, Each(Truly(IsSigned)));
}

TEST_F(QueueTest, APreformattedBodyGoesToItsOwnAddress) {
    Request upload{.method = "POST", .urlOverride = "https://events.invalid/?v=1"};
    upload.requestData.argsString = "{}{}";
    Queue(upload);
    RunQueueCheck();
    // This address already has a query, so the player is added with "&" and not with a second "?".
    EXPECT_EQ(m_requests.at(0).url, "https://events.invalid/?v=1&auth_player_id=player%201%2Fa");
    EXPECT_EQ(m_requests.at(0).body, "{}{}");
}

TEST_F(QueueTest, IdenticalRequestsShareOneCallAndACallbackMayAskAgain) {
    const auto askAgain = [this](const auto&) {
        Queue({.endpoint = "x"}, "again");
        // The exception has to end up in the log without keeping "b" and "c" from their answer.
        throw std::runtime_error("from a callback");
    };
    Client().QueueRequest({.endpoint = "x"}, {.finished = askAgain});
    // This one names PUT and still joins the call, and "c" joins while it is under way.
    Queue({.method = "PUT", .endpoint = "x"}, "b");
    RunQueueCheck();
    Queue({.endpoint = "x"}, "c");
    Answer(200, Success());
    EXPECT_THAT(m_requests, SizeIs(1));
    // The request made inside the callback is served from the cache before "b" has its turn, as
    // the answer is stored before the callbacks run. It then gets a call of its own at the next
    // check.
    EXPECT_EQ(TakeHeard(), (Events{"again cache 0", "b finished 0", "c finished 0"}));
    EXPECT_THAT(m_log.TakeErrors(), ElementsAre(HasSubstr("from a callback")));

    RunQueueCheck();
    Answer(200, Success());
    EXPECT_EQ(TakeHeard(), Events{"again finished 0"});
}

TEST_F(QueueTest, ACachedAnswerIsFinalOnlyWhileItsAgeIsWithinTheTimeOut) {
    Queue({.endpoint = "x"});
    RunQueueCheck();
    Answer(200, LevelAnswer("one", 1));
    TakeHeard();

    // With a limit of 5000 ms, an age of about 4 s is final and sends nothing, and about 6 s only
    // gives a first look from the cache. After the clock goes back an hour the answer seems to
    // come from the future, which does not count as young.
    AdvanceClock(4s);
    Queue({.endpoint = "x"}, "young", 5000);
    RunQueueCheck();
    EXPECT_THAT(m_requests, SizeIs(1));
    AdvanceClock(2s);
    Queue({.endpoint = "x"}, "old", 5000);
    AdvanceClock(-1h);
    Queue({.endpoint = "x"}, "future", 5000);
    EXPECT_EQ(TakeHeard(), (Events{"young finished 1", "old cache 1", "future cache 1"}));
}

TEST_F(QueueTest, EveryAnswerEndsItsItem) {
    // Each case has the HTTP status, the body and what the caller hears. A failing HTTP status is
    // passed on, but a number in the body wins: 401 with 403 inside gives 403. Inside an envelope
    // a code such as 409 is passed on, while content that lacks a needed part gives -1.
    const std::tuple<int, std::string, const char*> cases[] = {
        {200, Wrapped(R"({"status": {"code": 205}, "resources": {}, "time": -9223372036854775807})"), "finished 0"},
        {500, "", "error 500"},
        {0, "<html>", "error 0"},
        {200, "[1]", "error 200"},
        {401, R"({"status": 403, "message": "no"})", "error 403"},
        {200, R"({"status": "bad", "message": "no"})", "error -1"},
        {200, "{}", "error -1"},
        {200, R"({"response": 7})", "error -1"},
        {200, Wrapped("[]"), "error -1"},
        {200, Wrapped(R"({"status": {"code": 200}})"), "error -1"},
        {200, Wrapped(R"({"status": 200, "resources": {}})"), "error -1"},
        {200, Wrapped(R"({"status": {}, "resources": {}})"), "error -1"},
        {200, Wrapped(R"({"status": {"code": 0}, "resources": {}})"), "error -1"},
        {200, Wrapped(R"({"status": {"code": 204}, "resources": {}})"), "error 204"},
        {200, Wrapped(R"({"status": {"code": 409}, "resources": null})"), "error 409"},
        {200, Success("[]"), "error -1"},
        {200, Success(R"({"hits": 3, "order": []})"), "error -1"},
        {200, Success(R"({"p": {"object_type": "player", "last_active": "soon"}})"), "error -1"},
    };
    for (const auto& [status, body, outcome] : cases) {
        SCOPED_TRACE(body);
        // The number of calls so far makes each endpoint new, so no case is answered from the
        // cache of an earlier one.
        Queue({.endpoint = std::to_string(m_requests.size())});
        RunQueueCheck();
        Answer(status, body);
        EXPECT_EQ(TakeHeard(), Events{std::string("a ") + outcome});
        // An item put back for another try would show up after a further check.
        RunQueueCheck();
        EXPECT_THAT(Client().GetRequestQueue().Items(), IsEmpty());
    }
    // The first case brings a time close to the lowest 64-bit number, which must not turn into an
    // offset.
    EXPECT_EQ(Client().GetUTCOffset(), 0);
}

TEST_F(QueueTest, ARequestThatCannotBeEncodedEndsAndTheNextIsSent) {
    Request request{.endpoint = "bad"};
    // JSON has no NaN, so this request fails only when the check encodes it. The same check must
    // still send the next one.
    request.requestData.args.Set("x", NAN);
    Queue(request);
    Queue({.endpoint = "good"}, "b");
    RunQueueCheck();
    EXPECT_EQ(TakeHeard(), Events{"a error -1"});
    EXPECT_THAT(m_requests, SizeIs(1));
}

TEST_F(QueueTest, ItemsWaitForTheNetworkAndTransportFailuresAreRetriedUnchanged) {
    SetReachable(false);
    Queue({.endpoint = "x"});
    RunFor(2s);
    EXPECT_THAT(m_requests, IsEmpty());
    SetReachable(true);
    for (int attempt = 0; attempt < 5; ++attempt) {
        RunQueueCheck();
        // Status 0 with an empty body is a transport failure and the item waits for the next
        // check; with a body, as in the cases above, it ends the item. The caller hears of none of
        // the five failures.
        Answer(0, "");
    }
    EXPECT_THAT(m_requests, Each(Field(&Platform::HttpRequest::url, m_requests.at(0).url)));
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(QueueTest, SomeStatusesStopAllSendingForTheRun) {
    for (const int status : {423, 426, 428, 503}) {
        SCOPED_TRACE(status);
        RestartClient();
        Queue({.endpoint = "x"});
        Queue({.endpoint = "y"});
        RunQueueCheck();
        Answer(status, "");
        // The request for "y" left in the same check as "x", yet even its success is not heard
        // once sending has stopped.
        Answer(200, Success());
        RunFor(35s);
        EXPECT_THAT(m_requests, SizeIs(2));
        EXPECT_THAT(TakeHeard(), IsEmpty());

        Client().UnPauseQueue();
        Client().FlushQueue();
        // Two calls went out before the stop. After 428 and 503 two more follow, which makes 4;
        // after 423 and 426 only one does, which makes 3.
        EXPECT_THAT(m_requests, SizeIs(status == 428 || status == 503 ? 4 : 3));
    }
}

TEST_F(QueueTest, ProcessingPausesForThirtyRealSeconds) {
    // With game time standing still, only a pause counted in real time can end.
    Engine::Time::SetTimeScale(0);
    Queue({.endpoint = "x"});
    RunQueueCheck();
    Answer(202, "");
    RunFor(29s);
    EXPECT_THAT(m_requests, SizeIs(1));
    RunFor(2s);
    // The first call already had its 202, so this answers the repeated one that went out after the
    // pause.
    Answer(200, Success());
    EXPECT_EQ(TakeHeard(), Events{"a finished 0"});
}

TEST_F(QueueTest, ARedirectMovesToTheTestBackendForGoodAndSignsAgain) {
    Queue({.endpoint = "x"});
    RunQueueCheck();
    Answer(421, "");
    RunQueueCheck();
    EXPECT_THAT(m_requests.at(1).url, StartsWith("https://test.trackmire.invalid:743/x?"));
    // The signed text contains the address, so the old signature would not fit the new one.
    EXPECT_TRUE(IsSigned(m_requests.at(1)));
    // Kill saves nothing on the way out, so the move must have been stored when it happened.
    Kill();
    StartClient();
    EXPECT_FALSE(Client().IsCurrentEnvironmentLive());
}

TEST_F(QueueTest, ACallerHearsOfATimeOutOrOfTheAnswerButNeverOfBoth) {
    Queue({.endpoint = "x"}, "quick", 0, 2);
    Queue({.endpoint = "y"}, "slow", 0, 2);
    RunQueueCheck();
    Answer(200, Success());
    RunFor(3s);
    // The caller already had its time-out after 2 seconds and is not told again, but the late
    // answer still fills the cache.
    Answer(200, LevelAnswer("late", 1));
    EXPECT_EQ(TakeHeard(), (Events{"quick finished 0", "slow error -100"}));
    EXPECT_EQ(CachedScene(), "late");
}

TEST_F(QueueTest, TheServersTimeIsLearnedAndSentAlong) {
    Queue({.endpoint = "x"});
    RunQueueCheck();
    // The time is taken even from an answer whose code is an error. The tolerance below covers the
    // moments between writing the answer and reading it.
    Answer(200, Wrapped(fmt::format(R"({{"status": {{"code": 404}}, "resources": {{}}, "time": {}}})",
                                    EpochMilliseconds() + 60'000)));
    EXPECT_NEAR(Client().GetUTCOffset(), 60'000, 100);
    Queue({.method = "POST", .endpoint = "y"});
    RunQueueCheck();
    EXPECT_EQ(Payload(m_requests.at(1)).At("utc_offset").Integer(), Client().GetUTCOffset());
}

TEST_F(QueueTest, WhileFrozenTheCacheIsFinalAndOnlyExemptRequestsAreSent) {
    Queue({.endpoint = "cached"});
    Queue({.endpoint = "freezing"}, "unheard");
    RunQueueCheck();
    Answer(200, LevelAnswer("one", 1));
    // The client freezes on this answer although the value is false, and it is no longer frozen
    // after the answer to "exempt", which has no such member.
    Answer(200, Success(R"({"extra_data": {"freeze_requests": false}})"));
    Queue({.endpoint = "cached"}, "frozen");
    Queue({.endpoint = "dropped"}, "dropped");
    Queue({.endpoint = "exempt", .ignoreFrozenRequestsFlag = true}, "exempt");
    RunQueueCheck();
    EXPECT_THAT(m_requests, SizeIs(3));
    Answer(200, Success());
    // No cache time-out was given, so outside a freeze "frozen" would hear "cache 1" and a call
    // would follow.
    EXPECT_EQ(TakeHeard(), (Events{"a finished 1", "frozen finished 1", "exempt finished 0"}));
    EXPECT_FALSE(Client().GetRequestsFrozen());
}

}  // namespace
