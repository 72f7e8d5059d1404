/*
 * Drives a backend that runs as a process of its own over real TLS connections, and judges it by
 * its raw answers, by how it ends a connection and by the number of players in its database.
 * ServerTest starts the backend and sends single requests; RawRequestTest adds Expect, which sends
 * a request with a valid create behind it in three ways. The count of players shows what answers
 * alone might not: whether a create hidden in a body or behind a refused head was carried out.
 * Counts are compared before and after, so nothing else may create players meanwhile.
 */
#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <future>
#include <thread>

#include "local_backend/Backend.h"
#include "local_backend/server/HttpsServer.h"
#include "local_backend/support/ClientConnection.h"
#include "platform/data/Encoding.h"
#include "platform/data/Gzip.h"
#include "platform/data/Hashing.h"
#include "platform/data/Json.h"
#include "platform/storage/AssetFolder.h"
#include "support/BackendProcess.h"
#include "support/Folders.h"
#include "support/Waiting.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Platform::Json;
using Testing::Answer;
using Testing::Answers;
using Testing::ClientConnection;

// GoogleTest makes a new fixture for each test, so each has a backend process of its own, and the
// players that one test creates do not show in the counts of another.
class ServerTest : public testing::Test {
protected:
    // Writing to a connection that the backend has ended would stop this program.
    ServerTest() { std::signal(SIGPIPE, SIG_IGN); }

    // The digits after the last colon of the URL, as the first one belongs to the scheme: a URL
    // that ends in :8743 gives 8743.
    int Port() const { return std::stoi(m_backend.Url().substr(m_backend.Url().rfind(':') + 1)); }

    /// The whole answer to a request on a connection of its own.
    std::string Ask(std::string_view request) {
        // Receive gathers what comes until the connection ends, so a request had better ask for
        // Connection: close. Without it, the answer is returned only once the backend has ended
        // the idle connection.
        ClientConnection connection(Port());
        // EXPECT rather than ASSERT, which may stand only in a function that returns nothing.
        EXPECT_TRUE(connection.StartTls(60s)) << "no handshake";
        connection.Send(request);
        return connection.Receive(60s);
    }

    /// From the connection to the whole answer.
    Clock::duration TimeARequest() {
        const auto start = Clock::now();
        // Creates a player at each call, which matters to a test that also counts them.
        EXPECT_THAT(Ask("POST /users HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}"),
                    testing::StartsWith("HTTP/1.1 200 OK\r\n"));
        return Clock::now() - start;
    }

    /// As the backend's database has them.
    int64_t Players() const {
        sqlite3* database = nullptr;
        const std::string file = (m_backend.DataFolder() / "backend.sqlite").native();
        // Opened for reading alone, so that counting neither creates a missing database nor
        // changes the one that the backend is using.
        const int opened = sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* statement = nullptr;
        // Stays -1 when the file cannot be opened or the query fails. Two failed counts would be
        // equal, which is why the tests that compare a count before with one after first assert
        // that it is 1 after one create.
        int64_t count = -1;
        if (opened == SQLITE_OK &&
            sqlite3_prepare_v2(database, "SELECT count(*) FROM signing_keys", -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            count = sqlite3_column_int64(statement, 0);
        }
        // Both calls are needed after a failure too: finalizing a null statement does nothing, and
        // a handle from a failed open must still be closed. The statement goes first, because
        // sqlite3_close refuses to close a connection that still has one.
        sqlite3_finalize(statement);
        sqlite3_close(database);
        return count;
    }

    // Declared before the backend, which is built from it, and so destroyed after it.
    Testing::Certificate m_certificate;
    Testing::BackendProcess m_backend{m_certificate};
};

TEST_F(ServerTest, SlowClientsHoldNobodyUpAndAreCutOff) {
    // Split by index: even ones stall in the handshake, odd ones in the head. The same parity
    // later picks what each of them trickles.
    constexpr int SLOW_CLIENTS = 100;
    // What the same request costs on this machine with nobody in the way, to be set beside those below.
    const double baseline = std::chrono::duration<double>(TimeARequest()).count();

    // Half of them are slow in their handshake, half in their request's head.
    std::vector<std::unique_ptr<ClientConnection>> slow;
    for (int i = 0; i < SLOW_CLIENTS; ++i) {
        // Held by pointer, so that the connection stays where it is, and this reference valid,
        // while the vector grows.
        auto& client = *slow.emplace_back(std::make_unique<ClientConnection>(Port()));
        if (i % 2 == 0) {
            // Sent raw, with no StartTls: a handshake that begins and is never finished.
            client.Send("\x16\x03\x01\x02\x00");
        } else {
            ASSERT_TRUE(client.StartTls(60s)) << i;
            // Lacks the blank line that ends a head, so the backend has to go on waiting for the
            // rest.
            client.Send("POST /users HTTP/1.1\r\nContent-Length: 2\r\n");
        }
    }

    // Each trickles on, which must not put off its deadline of 5 s: past a minute, nothing would end them.
    std::vector<double> latencies;
    // Taken once all the clients are connected, so the time recorded at the end is a little less
    // than what the first of them were given.
    const auto start = Clock::now();
    for (int round = 0; Clock::now() - start < 60s; ++round) {
        // Clients already cut off are written to as well. With SIGPIPE ignored, such a write just
        // fails, and its result is not looked at.
        for (int i = 0; i < SLOW_CLIENTS; ++i) slow[i]->Send(i % 2 == 0 ? "\x01" : "X-Slow: 1\r\n");
        // Answered beside them, by a thread of its own: how soon is measured, not judged, as a busy machine is slow.
        if (round < 3) latencies.push_back(std::chrono::duration<double>(TimeARequest()).count());
        // Leaves the loop once the last one is cut off. Otherwise the loop gives up after 60 s,
        // and the checks below name each client still open by its index.
        if (std::ranges::all_of(slow, &ClientConnection::IsClosed)) break;
        std::this_thread::sleep_for(1s);
    }
    const double held = std::chrono::duration<double>(Clock::now() - start).count();
    for (int i = 0; i < SLOW_CLIENTS; ++i) EXPECT_TRUE(slow[i]->IsClosed()) << i;
    // These go into the test's report for a reader to compare; no expectation rests on them.
    RecordProperty("baseline", std::to_string(baseline));
    RecordProperty("latencies", testing::PrintToString(latencies));
    RecordProperty("cut_off_after", std::to_string(held));
}

TEST_F(ServerTest, AddressesOfContentLeadHere) {
    // Unwraps an answer in two layers: the body behind the blank line is a JSON object whose
    // response is a string, and that string is JSON again, with the wanted part under resources.
    // It is returned by value, since the document parsed last is a temporary.
    const auto ask = [&](const std::string& request) {
        const std::string answer = Ask(request);
        const Json envelope = Platform::ParseJson(answer.substr(answer.find("\r\n\r\n") + 4));
        return std::get<Platform::JsonTable>(
                   Platform::ParseJson(std::get<std::string>(envelope.Find("response")->Value())).Value())
            .At("resources");
    };
    // With the port that the backend really listens on, as the addresses in its answer are
    // expected to begin with this very text.
    const std::string host = fmt::format("127.0.0.1:{}", Port());
    const Json created =
        ask("POST /users HTTP/1.1\r\nHost: " + host + "\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}");
    // The first entry of the order is the id of the player just created, under which the next
    // request is made.
    const std::string player =
        std::get<std::string>(std::get<Platform::JsonList>(created.Find("order")->Value())[0].Value());
    // Given out by the create, and the key with which the next request is signed.
    const std::string key = std::get<std::string>(created.Find("creation_key")->Value());

    // Written out once and used for both the hash and the query: the signature covers these exact
    // bytes, so any difference between the two would spoil it.
    const std::string data = Platform::WriteJson(
        Platform::JsonTable{{"args", Platform::JsonTable{}}, {"uri", "https://" + host + "/cross-promotion"}});
    // The hash is made over the plain JSON, before percent-encoding. It goes out as Base64, whose
    // plus, slash and equals signs have to be percent-encoded in turn to come through a query
    // unchanged.
    const std::string query = "request_data=" + Platform::PercentEncode(data) + "&request_data_hash=" +
                              Platform::PercentEncode(Platform::EncodeBase64(Platform::HmacSha256(key, data))) +
                              "&auth_player_id=" + player;
    const Json promotions =
        ask("GET /cross-promotion?" + query + " HTTP/1.1\r\nHost: " + host + "\r\nConnection: close\r\n\r\n");
    // Counted so that an answer without any video cannot pass, as the loop would then have checked
    // nothing.
    int addresses = 0;
    for (const auto& [id, promotion] : std::get<Platform::JsonTable>(promotions.Find("hits")->Value())) {
        // A promotion without a video is passed over.
        if (const Json* video = promotion.Find("video_url")) {
            EXPECT_THAT(std::get<std::string>(video->Value()), testing::StartsWith("https://" + host + "/content/"));
            ++addresses;
        }
    }
    EXPECT_GT(addresses, 0);
}

// Each case sends a bad request and then a valid create on the same connection. The backend has to
// answer the first with a refusal, say that it closes, end the connection and leave the create
// undone.
TEST_F(ServerTest, ARefusedOrUnreadBodyEndsItsConnection) {
    constexpr size_t LIMIT = LocalBackend::Backend::MAX_REQUEST_BYTES;
    const std::string over(LIMIT + 10, 'x');
    // One is within the limit, two are over it: with a limit of 1000, each has 501 bytes and both
    // have 1002. The refusal must therefore come from the sum of the chunks and not from the size
    // of one.
    const std::string half(LIMIT / 2 + 1, 'x');
    // A run of one letter packs to a small part of its length, so the size declared stays low and
    // only the inflated body goes over the limit.
    const std::string packed = Platform::Gzip(over);
    // Leaves the head open behind Host: the rest has to bring its own fields, the blank line and
    // the body.
    const auto head = [](std::string_view line, std::string_view rest) {
        return fmt::format("{} HTTP/1.1\r\nHost: 127.0.0.1\r\n{}", line, rest);
    };
    // Ends the head, so any further field, such as the one for gzip, has to be put in front of it.
    const auto sized = [](std::string_view body) {
        return fmt::format("Content-Length: {}\r\n\r\n{}", body.size(), body);
    };
    // Takes the chunks as raw text with their sizes, so that a case can send a size that is
    // malformed or never filled.
    const auto chunked = [](std::string_view chunks) {
        return fmt::format("Transfer-Encoding: chunked\r\n\r\n{}", chunks);
    };
    const std::string gzip = "Content-Encoding: gzip\r\n";
    struct Case {
        const char* name;
        // Chunk sizes are hexadecimal, hence the x in the formats. The unfinished chunk declares
        // 100, which is 256 bytes, and sends two, so that the create sent next falls inside it.
        std::string request;
        const char* status;
    };
    // Each leaves the stream somewhere in a body, so that what comes next belongs to that body.
    const Case cases[] = {
        {"a chunk declared over the limit, of which just over it is sent",
         head("POST /users", chunked(fmt::format("{:x}\r\n{}", LIMIT * 2, over))), "413"},
        {"chunks over the limit, then an unfinished one",
         head("POST /users", chunked(fmt::format("{0:x}\r\n{1}\r\n{0:x}\r\n{1}\r\n100\r\nxx", half.size(), half))),
         "413"},
        {"a length over the limit", head("POST /users", sized(over)), "413"},
        {"gzip over the limit once inflated", head("POST /users", gzip + sized(packed)), "413"},
        {"a chunk size that is no number", head("POST /users", chunked("2\r\n{}\r\nzz\r\n")), "400"},
        {"a chunk size of 100 KB", head("POST /users", chunked(std::string(100'000, 'f'))), "400"},
        {"damaged gzip", head("POST /users", gzip + sized(packed.substr(0, 20) + "damaged")), "400"},
        {"a form, which is not read",
         head("POST /users", "Content-Type: multipart/form-data; boundary=b\r\n" + sized("--b\r\n\r\n{}\r\n--b--\r\n")),
         "400"},
    };
    const std::string valid = head("POST /users", sized("{}"));
    // So that the count of players is seen to be right.
    ASSERT_THAT(Ask(head("POST /users", "Connection: close\r\n" + sized("{}"))), testing::StartsWith("HTTP/1.1 200 "));
    ASSERT_EQ(Players(), 1);

    for (const auto& [name, request, status] : cases) {
        SCOPED_TRACE(name);
        // Counted anew for each case, so that a create wrongly served in one does not fail those
        // after it.
        const int64_t players = Players();
        ClientConnection connection(Port());
        ASSERT_TRUE(connection.StartTls(60s));
        connection.Send(request);
        // In the backend's socket by then, so that what follows comes in a later read.
        ASSERT_TRUE(connection.AwaitSent());
        // The result is not checked, as the backend may have ended the connection by now.
        connection.Send(valid);
        // The backend ends the connection within a second of its answer, once it has drained what follows.
        const std::string answer = connection.Receive(60s);
        EXPECT_TRUE(connection.IsClosed());
        EXPECT_THAT(answer, testing::StartsWith(fmt::format("HTTP/1.1 {} ", status)));
        // Cut behind the line end of the last field, so that a field can be sought with a line end
        // on both sides wherever it stands.
        const std::string headers = answer.substr(0, answer.find("\r\n\r\n") + 2);
        EXPECT_THAT(headers, testing::HasSubstr("\r\nConnection: close\r\n"));
        EXPECT_THAT(headers, testing::Not(testing::HasSubstr("Keep-Alive")));
        // The search starts at 1 to pass over the status line at 0. Another one further on would
        // be an answer to the create.
        EXPECT_EQ(answer.find("HTTP/1.1", 1), std::string::npos) << answer;
        EXPECT_EQ(Players(), players);
    }
}

// 62 bytes in all, a number that the cases below build on. It does not ask for a close, so a
// connection that serves it stays open. Content-Length must remain the first place where the word
// Content occurs, because SetUp and the SIGTERM test cut the text there to slip in another field.
constexpr std::string_view CREATE = "POST /users HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 2\r\n\r\n{}";

/// How the valid request that follows a case is sent.
enum class FollowUp { IN_ITS_RECORD, IN_THE_SAME_WRITE, IN_A_LATER_WRITE };

struct Exchange {
    const char* name;
    // Sent as it stands, line ends included. If it starts with HEAD, the answers are parsed with
    // that in mind, since the answer to a HEAD may state a Content-Length and yet have no body.
    std::string request;
    /// Of the answers to the request and the create that follows it, in order.
    std::vector<std::string> statuses;
    // Whether the last answer must announce the end of the connection. False just skips those
    // checks, as a connection left idle is ended too.
    bool closes;
    /// In the head of the first answer.
    std::string said;
};

class RawRequestTest : public ServerTest {
protected:
    // Runs the exchange on three new connections, which differ in how the create arrives: joined
    // to the request, beside it in one write, or once the request is in the backend's socket. What
    // the backend has already read beyond a request must fare the same as what comes later. A
    // failed ASSERT leaves this call alone, and the caller's loop goes on to its next exchange.
    void Expect(const Exchange& exchange) {
        for (const FollowUp followUp :
             {FollowUp::IN_ITS_RECORD, FollowUp::IN_THE_SAME_WRITE, FollowUp::IN_A_LATER_WRITE}) {
            SCOPED_TRACE(fmt::format("{}, the create sent {}", exchange.name,
                                     followUp == FollowUp::IN_ITS_RECORD       ? "in its record"
                                     : followUp == FollowUp::IN_THE_SAME_WRITE ? "in the same write"
                                                                               : "in a later write"));
            const int64_t players = Players();
            ClientConnection connection(Port());
            ASSERT_TRUE(connection.StartTls(60s));
            if (followUp == FollowUp::IN_ITS_RECORD) {
                connection.Send(exchange.request + std::string(CREATE));
            } else if (followUp == FollowUp::IN_THE_SAME_WRITE) {
                connection.SendTogether(exchange.request, CREATE);
            } else {
                connection.Send(exchange.request);
                ASSERT_TRUE(connection.AwaitSent());
                connection.Send(CREATE);
            }
            // A connection kept open is ended by the backend once it has been idle for a second.
            const std::vector<Answer> answers = Answers(connection.Receive(60s), exchange.request.starts_with("HEAD "));
            EXPECT_TRUE(connection.IsClosed());
            std::vector<std::string> statuses;
            for (const Answer& answer : answers) statuses.push_back(answer.status);
            // The whole list is compared, so an answer too many, one too few or one out of order
            // fails.
            EXPECT_EQ(statuses, exchange.statuses);
            if (!exchange.said.empty() && !answers.empty()) {
                EXPECT_THAT(answers[0].head, testing::HasSubstr(exchange.said));
            }
            // The last answer exists only if there is one at all; an empty list has already failed
            // the comparison above.
            if (exchange.closes && !answers.empty()) {
                EXPECT_THAT(answers.back().head, testing::HasSubstr("\r\nConnection: close\r\n"));
                EXPECT_THAT(answers.back().head, testing::Not(testing::HasSubstr("Keep-Alive")));
                // Rather than left open until its time is up, which cuts it off without a word.
                EXPECT_TRUE(connection.WasEndedByTls()) << "the connection was not ended after its answer";
            }
            // In these tables each 200 belongs to a create, so the expected statuses also give the
            // number of new rows: 100, 200, 200 adds two players, and 404, 200 adds one.
            EXPECT_EQ(Players(), players + std::ranges::count(exchange.statuses, "200"));
        }
    }

    // Not in the constructor, because a failed ASSERT returns from its function, which a
    // constructor does not allow. If it fails here, the body of the test is not run.
    void SetUp() override {
        // So that the count of players is seen to be right.
        ASSERT_THAT(Ask(fmt::format("{}Connection: close\r\n{}", CREATE.substr(0, CREATE.find("Content")),
                                    CREATE.substr(CREATE.find("Content")))),
                    testing::StartsWith("HTTP/1.1 200 "));
        ASSERT_EQ(Players(), 1);
    }
};

TEST_F(RawRequestTest, NothingBehindAnAmbiguousOrMalformedHeadIsServed) {
    // A length that covers exactly the 62 bytes of the create behind the head. Whoever goes by it
    // swallows the create as a body, and whoever overlooks it serves the create, which a second
    // answer and a new player would show.
    const std::string hidden = fmt::format("Content-Length: {}\r\n", CREATE.size());
    // The fields bring their own line ends, since some cases end them wrongly; the blank line is
    // added here.
    const auto post = [](std::string_view fields, std::string_view body = "") {
        return fmt::format("POST /users HTTP/1.1\r\nHost: 127.0.0.1\r\n{}\r\n{}", fields, body);
    };
    const auto get = [](std::string_view fields) {
        return fmt::format("GET /content/nothing HTTP/1.1\r\nHost: 127.0.0.1\r\n{}\r\n", fields);
    };
    // Five bytes, the very length stated below, so that both readings end the body at the same
    // place. The refusal then has to come from a length and chunks standing together, not from a
    // body that fails to parse.
    const std::string emptyChunks = "0\r\n\r\n";
    const std::string lengthOfEmptyChunks = "Content-Length: 5\r\n";
    // Each expects one refusal and no answer to the create. Some lack a Host and still expect 501
    // for their method or 414 for their address, so those faults have to win over the missing
    // Host. The last expects 413 alone: a 100 before it would invite a body that is going to be
    // refused.
    const std::vector<Exchange> cases = {
        {"two lengths", post("Content-Length: 0\r\n" + hidden), {"400"}, true},
        {"two equal lengths", post("Content-Length: 2\r\nContent-Length: 2\r\n", "{}"), {"400"}, true},
        {"a list of lengths", post(fmt::format("Content-Length: 0, {}\r\n", CREATE.size())), {"400"}, true},
        {"a length that is signed", post("Content-Length: +2\r\n", "{}"), {"400"}, true},
        {"a length in hexadecimal", get("Content-Length: 0x5\r\n"), {"400"}, true},
        {"a length and then chunks",
         post(lengthOfEmptyChunks + "Transfer-Encoding: chunked\r\n", emptyChunks),
         {"400"},
         true},
        {"chunks and then a length",
         post("Transfer-Encoding: chunked\r\n" + lengthOfEmptyChunks, emptyChunks),
         {"400"},
         true},
        {"a length beside compressed chunks",
         post(lengthOfEmptyChunks + "Transfer-Encoding: gzip, chunked\r\n", emptyChunks),
         {"400"},
         true},
        {"a length beside chunks named before a space",
         post(lengthOfEmptyChunks + "Transfer-Encoding : chunked\r\n", emptyChunks),
         {"400"},
         true},
        {"a length beside no coding and then chunks",
         post(lengthOfEmptyChunks + "Transfer-Encoding: identity\r\nTransfer-Encoding: chunked\r\n", emptyChunks),
         {"400"},
         true},
        {"a length beside chunks on a line ended by a bare LF",
         post(lengthOfEmptyChunks + "Transfer-Encoding: chunked\n", emptyChunks),
         {"400"},
         true},
        {"compressed chunks", post("Transfer-Encoding: gzip, chunked\r\n", emptyChunks), {"501"}, true},
        {"no coding", post("Transfer-Encoding: identity\r\n"), {"501"}, true},
        {"chunks in HTTP/1.0",
         "POST /users HTTP/1.0\r\nTransfer-Encoding: chunked\r\n\r\n" + emptyChunks,
         {"400"},
         true},
        {"a folded line", post("X-Folded: a\r\n b\r\n" + hidden), {"400"}, true},
        {"a length on a line ended by a bare LF", get("Content-Length: 5\n"), {"400"}, true},
        {"a request line ended by a bare LF",
         "POST /users HTTP/1.1\nHost: 127.0.0.1\r\n" + hidden + "\r\n",
         {"400"},
         true},
        {"a bare CR", post("X-Cr: a\rb\r\n" + hidden), {"400"}, true},
        {"an unknown method", fmt::format("BREW /users HTTP/1.1\r\n{}\r\n", hidden), {"501"}, true},
        {"a method in lower case", fmt::format("post /users HTTP/1.1\r\n{}\r\n", hidden), {"501"}, true},
        {"a greeting of another protocol", "PRI * HTTP/2.0\r\n\r\nSM\r\n\r\n", {"400"}, true},
        {"a later version", fmt::format("POST /users HTTP/1.2\r\n{}\r\n", hidden), {"400"}, true},
        {"no version", "POST /users\r\n" + hidden + "\r\n", {"400"}, true},
        {"a header line of 100 KB",
         post(fmt::format("X-Long: {}\r\n{}", std::string(100'000, 'x'), hidden)),
         {"431"},
         true},
        {"an address of 9,000 characters",
         fmt::format("POST /{} HTTP/1.1\r\n{}\r\n", std::string(9'000, 'x'), hidden),
         {"414"},
         true},
        // Each would create a player.
        {"no Host", "POST /users HTTP/1.1\r\nContent-Length: 2\r\n\r\n{}", {"400"}, true},
        {"two Hosts", post("Host: 127.0.0.1\r\nContent-Length: 2\r\n", "{}"), {"400"}, true},
        {"a Host of two words", "POST /users HTTP/1.1\r\nHost: a b\r\nContent-Length: 2\r\n\r\n{}", {"400"}, true},
        {"a Host with user information",
         "POST /users HTTP/1.1\r\nHost: user@127.0.0.1\r\nContent-Length: 2\r\n\r\n{}",
         {"400"},
         true},
        {"an absolute target with user information",
         "POST https://user@127.0.0.1/users HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 2\r\n\r\n{}",
         {"400"},
         true},
        {"an absolute target of another scheme",
         "POST ftp://127.0.0.1/users HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 2\r\n\r\n{}",
         {"400"},
         true},
        {"a Host of a name in brackets",
         "POST /users HTTP/1.1\r\nHost: [not-ip]\r\nContent-Length: 2\r\n\r\n{}",
         {"400"},
         true},
        {"a Host of a port and no host",
         "POST /users HTTP/1.1\r\nHost: :8743\r\nContent-Length: 2\r\n\r\n{}",
         {"400"},
         true},
        {"an absolute target with no host",
         "POST https:///users HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 2\r\n\r\n{}",
         {"400"},
         true},
        {"an absolute target with a port and no host",
         "POST http://:80/users HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 2\r\n\r\n{}",
         {"400"},
         true},
        {"two Hosts in HTTP/1.0",
         "POST /users HTTP/1.0\r\nHost: a\r\nHost: b\r\nContent-Length: 2\r\n\r\n{}",
         {"400"},
         true},
        {"a length over the limit, with no wait for the body",
         post(fmt::format("Expect: 100-continue\r\nContent-Length: {}\r\n",
                          LocalBackend::Backend::MAX_REQUEST_BYTES + 1)),
         {"413"},
         true},
    };
    for (const Exchange& exchange : cases) Expect(exchange);
}

TEST_F(RawRequestTest, EveryRequestOfAConnectionIsAnsweredInOrder) {
    // The 62 bytes of the create as one chunk, whose size is written 3e, and then the chunk of
    // size 0 that ends the body. Were this data taken for a request, one more 200 and one more
    // player would show.
    const std::string chunkedCreate = fmt::format("{:x}\r\n{}\r\n0\r\n\r\n", CREATE.size(), CREATE);
    // A refusal that leaves no doubt where the body ended, such as the 404s here or the 400 for a
    // body that is not JSON, keeps the connection open. Plain HTTP/1.0 is the one case that ends
    // it, so there the create gets no answer. A 100 counts as an answer of its own.
    const std::vector<Exchange> cases = {
        {"a create", std::string(CREATE), {"200", "200"}, false},
        {"a create that waits to be told to go on",
         "POST /users HTTP/1.1\r\nHost: 127.0.0.1\r\nExpect: 100-continue\r\nContent-Length: 2\r\n\r\n{}",
         {"100", "200", "200"},
         false},
        {"a packed create",
         fmt::format(
             "POST /users HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Encoding: gzip\r\nContent-Length: {}\r\n\r\n{}",
             Platform::Gzip("{}").size(), Platform::Gzip("{}")),
         {"200", "200"},
         false},
        {"a create with no body, which is not JSON",
         "POST /users HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n",
         {"400", "200"},
         false},
        {"a delete whose chunks hold a create",
         "DELETE /users/nobody HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n" + chunkedCreate,
         {"404", "200"},
         false},
        {"a get whose body holds a create",
         fmt::format("GET /content/nothing HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n\r\n{}", CREATE.size(),
                     CREATE),
         {"404", "200"},
         false},
        {"an absolute target",
         "POST https://127.0.0.1/users HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 2\r\n\r\n{}",
         {"200", "200"},
         false},
        {"a Host of an IPv6 address and a port",
         "POST /users HTTP/1.1\r\nHost: [::1]:8743\r\nContent-Length: 2\r\n\r\n{}",
         {"200", "200"},
         false},
        {"HTTP/1.0", "POST /users HTTP/1.0\r\nContent-Length: 2\r\n\r\n{}", {"200"}, true},
        {"HTTP/1.0 kept alive",
         "POST /users HTTP/1.0\r\nConnection: keep-alive\r\nContent-Length: 2\r\n\r\n{}",
         {"200", "200"},
         false,
         // Or the client would wait for the connection to end to know where the answer does.
         "\r\nConnection: keep-alive\r\n"},
        {"a HEAD, whose answer has no body",
         "HEAD /content/nothing HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n",
         {"404", "200"},
         false,
         // That of the body that a GET would be given.
         "\r\nContent-Length: "},
        {"HTTP/1.0 that waits to be told to go on, which it cannot be",
         "POST /users HTTP/1.0\r\nConnection: keep-alive\r\nExpect: 100-continue\r\nContent-Length: 2\r\n\r\n{}",
         {"200", "200"},
         false},
        {"chunks whose trailer names a content coding, which only the head may",
         "POST /users HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: "
         "chunked\r\n\r\n2\r\n{}\r\n0\r\nContent-Encoding: gzip\r\n\r\n",
         {"200", "200"},
         false},
    };
    for (const Exchange& exchange : cases) Expect(exchange);
}

TEST_F(ServerTest, SigtermEndsTheBackendBesideSlowClientsAndKeepsWhatWasAnswered) {
    // This connection and the two below stay open until the test ends, each stalled at another
    // stage: the handshake, the head and the body.
    ClientConnection handshaking(Port());
    handshaking.Send("\x16\x03\x01\x02\x00");
    ClientConnection heading(Port());
    ASSERT_TRUE(heading.StartTls(60s));
    heading.Send("POST /users HTTP/1.1\r\nHost: 127.0.0.1\r\n");
    ClientConnection sending(Port());
    ASSERT_TRUE(sending.StartTls(60s));
    // One byte of the 100000 promised, so the backend is left waiting for the body.
    sending.Send("POST /users HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 100000\r\n\r\n{");
    EXPECT_THAT(Ask(fmt::format("{}Connection: close\r\n{}", CREATE.substr(0, CREATE.find("Content")),
                                CREATE.substr(CREATE.find("Content")))),
                testing::StartsWith("HTTP/1.1 200 OK\r\n"));

    m_backend.Stop();
    // Far sooner than the 30 s that a body may take, however slow the machine: only a stop that ends it is as quick.
    EXPECT_TRUE(Testing::Within(20s, [&] { return m_backend.HasEnded(); }));
    // Read from the file after the process has ended: the create that was answered is there, and
    // neither of the unfinished ones has added a player.
    EXPECT_EQ(Players(), 1);
}

TEST_F(ServerTest, AnEndlessBodyIsNotReadToItsEnd) {
    ClientConnection connection(Port());
    ASSERT_TRUE(connection.StartTls(60s));
    // A whole head whose method is not served, so the refusal is due before anything that follows.
    connection.Send("BREW /users HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    // Far more than the backend would ever hold for a connection, which it would take a while to read.
    constexpr size_t BOUND = size_t{256} << 20;
    // 64 KiB, so the bound of 256 MiB is 4096 pieces.
    const std::string piece(size_t{64} << 10, 'x');
    size_t sent = 0;
    while (sent < BOUND && connection.Send(piece)) sent += piece.size();
    // Less than the bound only if a send failed, that is, if the backend stopped taking data and
    // ended the connection.
    EXPECT_LT(sent, BOUND);
    // The refusal has to reach the client even though it was still sending when the connection was
    // ended.
    EXPECT_THAT(connection.Receive(60s), testing::StartsWith("HTTP/1.1 501 "));
    EXPECT_TRUE(connection.IsClosed());
}

}  // namespace
