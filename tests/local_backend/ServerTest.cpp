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

/// One connection to the backend, with or without TLS, that sends only what it is told to.
class Connection {
public:
    /// From `from`, an address of this machine, such as another of loopback's. A backend that writes more than
    /// `receiveBytes`, when they are given, soon waits for it to be read.
    explicit Connection(int port, const char* from = "127.0.0.1", int receiveBytes = 0) {
        sockaddr_in address{.sin_family = AF_INET,
                            .sin_port = htons(static_cast<uint16_t>(port)),
                            .sin_addr = {htonl(INADDR_LOOPBACK)}};
        sockaddr_in source{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}};
        inet_pton(AF_INET, from, &source.sin_addr);
        m_socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // Before the connection, so that its window is never more than it holds.
        if (receiveBytes > 0) setsockopt(m_socket, SOL_SOCKET, SO_RCVBUF, &receiveBytes, sizeof receiveBytes);
        m_connected = bind(m_socket, reinterpret_cast<sockaddr*>(&source), sizeof source) == 0 &&
                      connect(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~Connection() {
        if (m_tls) SSL_free(m_tls);
        if (m_context) SSL_CTX_free(m_context);
        close(m_socket);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// The certificate is not checked: this is about what comes after.
    bool StartTls(std::chrono::milliseconds limit) {
        const timeval timeout{.tv_sec = limit.count() / 1000, .tv_usec = limit.count() % 1000 * 1000};
        setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        m_context = SSL_CTX_new(TLS_client_method());
        m_tls = SSL_new(m_context);
        SSL_set_fd(m_tls, m_socket);
        return m_connected && SSL_connect(m_tls) == 1;
    }

    bool Send(std::string_view bytes) {
        if (m_tls) return SSL_write(m_tls, bytes.data(), static_cast<int>(bytes.size())) > 0;
        return send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }

    /// Two TLS records in one write to the socket.
    bool SendTogether(std::string_view first, std::string_view second) {
        const auto cork = [this](int on) { setsockopt(m_socket, IPPROTO_TCP, TCP_CORK, &on, sizeof on); };
        cork(1);
        const bool sent = Send(first) && Send(second);
        cork(0);
        return sent;
    }

    /// What arrives until the backend closes the connection or `limit` has passed.
    std::string Receive(std::chrono::milliseconds limit) {
        std::string received;
        const auto deadline = Clock::now() + limit;
        do {
            pollfd waiting{.fd = m_socket, .events = POLLIN};
            if ((!m_tls || SSL_pending(m_tls) == 0) && poll(&waiting, 1, 10) == 0) continue;
            char buffer[4096];
            const int count = ReadSome(buffer, sizeof buffer);
            if (count > 0) received.append(buffer, static_cast<size_t>(count));
        } while (!m_closed && Clock::now() < deadline);
        return received;
    }

    /// Whether the backend has closed it by now.
    bool IsClosed() {
        Receive(0ms);
        return m_closed;
    }

    /// Whether the backend had closed it when it was last read.
    bool WasClosed() const { return m_closed; }
    /// Whether the backend ended TLS as it should be ended, rather than leaving the connection cut off.
    bool WasEndedByTls() const { return m_tls && (SSL_get_shutdown(m_tls) & SSL_RECEIVED_SHUTDOWN) != 0; }
    /// Whether some of an answer has come, unread.
    bool HasSomethingToRead(std::chrono::milliseconds limit) const {
        pollfd waiting{.fd = m_socket, .events = POLLIN};
        return poll(&waiting, 1, static_cast<int>(limit.count())) == 1;
    }

private:
    /// Reads what is there without waiting. A TLS record may hold no data for the reader, such as a session ticket.
    int ReadSome(char* buffer, int size) {
        if (!m_tls) {
            const ssize_t count = recv(m_socket, buffer, static_cast<size_t>(size), MSG_DONTWAIT);
            m_closed = count == 0 || (count < 0 && errno != EAGAIN && errno != EINTR);
            return static_cast<int>(count);
        }
        const int flags = fcntl(m_socket, F_GETFL);
        fcntl(m_socket, F_SETFL, flags | O_NONBLOCK);
        const int count = SSL_read(m_tls, buffer, size);
        const int error = SSL_get_error(m_tls, count);
        fcntl(m_socket, F_SETFL, flags);
        m_closed = count <= 0 && error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE;
        return count;
    }

    int m_socket = -1;
    bool m_connected = false;
    bool m_closed = false;
    SSL_CTX* m_context = nullptr;
    SSL* m_tls = nullptr;
};

/// The statuses of the answers in `received`, each with the headers that its head has.
struct Answer {
    std::string status;
    std::string head;
};
/// The first answer has no body when it answers HEAD.
std::vector<Answer> Answers(std::string_view received, bool firstAnswersHead = false) {
    std::vector<Answer> answers;
    while (received.starts_with("HTTP/1.1 ") && received.size() >= 12) {
        const size_t end = received.find("\r\n\r\n");
        if (end == std::string_view::npos) break;
        std::string head(received.substr(0, end + 2));
        size_t length = 0;
        const bool bodiless = firstAnswersHead && answers.empty();
        if (const size_t field = head.find("\r\nContent-Length: "); field != std::string::npos && !bodiless) {
            length = std::stoul(head.substr(field + 18));
        }
        if (received.size() < end + 4 + length) {
            answers.push_back({"cut short: " + std::string(received.substr(9, 3)), std::move(head)});
            return answers;
        }
        answers.push_back({std::string(received.substr(9, 3)), std::move(head)});
        received.remove_prefix(end + 4 + length);
    }
    if (!received.empty()) answers.push_back({"unreadable: " + std::string(received.substr(0, 40)), ""});
    return answers;
}

class ServerTest : public testing::Test {
protected:
    // Writing to a connection that the backend has ended would stop this program.
    ServerTest() { std::signal(SIGPIPE, SIG_IGN); }

    int Port() const { return std::stoi(m_backend.Url().substr(m_backend.Url().rfind(':') + 1)); }

    /// The whole answer to a request on a connection of its own.
    std::string Ask(std::string_view request) {
        Connection connection(Port());
        EXPECT_TRUE(connection.StartTls(10s)) << "no handshake";
        connection.Send(request);
        return connection.Receive(20s);
    }

    /// From the connection to the whole answer.
    Clock::duration TimeARequest() {
        const auto start = Clock::now();
        EXPECT_THAT(Ask("POST /users HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}"),
                    testing::StartsWith("HTTP/1.1 200 OK\r\n"));
        return Clock::now() - start;
    }

    /// As the backend's database has them.
    int64_t Players() const {
        sqlite3* database = nullptr;
        const std::string file = (m_backend.DataFolder() / "backend.sqlite").native();
        const int opened = sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* statement = nullptr;
        int64_t count = -1;
        if (opened == SQLITE_OK &&
            sqlite3_prepare_v2(database, "SELECT count(*) FROM signing_keys", -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            count = sqlite3_column_int64(statement, 0);
        }
        sqlite3_finalize(statement);
        sqlite3_close(database);
        return count;
    }

    Testing::Certificate m_certificate;
    Testing::BackendProcess m_backend{m_certificate};
};

TEST_F(ServerTest, SlowClientsHoldNobodyUpAndAreCutOff) {
    constexpr int SLOW_CLIENTS = 100;
    // What the same request costs on this machine with nobody in the way: a loaded machine takes seconds for it.
    double baseline = 0;
    for (int i = 0; i < 3; ++i) baseline = std::max(baseline, std::chrono::duration<double>(TimeARequest()).count());
    // A request held up by the slow clients waits for a deadline, which is several seconds.
    const double limit = baseline + 1.0;

    // Half of them are slow in their handshake, half in their request's head.
    std::vector<std::unique_ptr<Connection>> slow;
    for (int i = 0; i < SLOW_CLIENTS; ++i) {
        auto& client = *slow.emplace_back(std::make_unique<Connection>(Port()));
        if (i % 2 == 0) {
            client.Send("\x16\x03\x01\x02\x00");
        } else {
            ASSERT_TRUE(client.StartTls(2s)) << i;
            client.Send("POST /users HTTP/1.1\r\nContent-Length: 2\r\n");
        }
    }

    std::vector<double> latencies;
    const auto start = Clock::now();
    for (int round = 0; Clock::now() - start < 20s; ++round) {
        for (int i = 0; i < SLOW_CLIENTS; ++i) slow[i]->Send(i % 2 == 0 ? "\x01" : "X-Slow: 1\r\n");
        if (round < 3) {
            latencies.push_back(std::chrono::duration<double>(TimeARequest()).count());
            EXPECT_LT(latencies.back(), limit) << "round " << round;
        }
        if (std::ranges::all_of(slow, &Connection::IsClosed)) break;
        std::this_thread::sleep_for(1s);
    }
    const double held = std::chrono::duration<double>(Clock::now() - start).count();
    EXPECT_LT(held, 15);
    for (int i = 0; i < SLOW_CLIENTS; ++i) EXPECT_TRUE(slow[i]->IsClosed()) << i;
    RecordProperty("baseline", std::to_string(baseline));
    RecordProperty("latencies", testing::PrintToString(latencies));
    RecordProperty("cut_off_after", std::to_string(held));
}

TEST_F(ServerTest, AddressesOfContentLeadHere) {
    const auto ask = [&](const std::string& request) {
        const std::string answer = Ask(request);
        const Json envelope = Platform::ParseJson(answer.substr(answer.find("\r\n\r\n") + 4));
        return std::get<Platform::JsonTable>(
                   Platform::ParseJson(std::get<std::string>(envelope.Find("response")->Value())).Value())
            .At("resources");
    };
    const std::string host = fmt::format("127.0.0.1:{}", Port());
    const Json created =
        ask("POST /users HTTP/1.1\r\nHost: " + host + "\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}");
    const std::string player =
        std::get<std::string>(std::get<Platform::JsonList>(created.Find("order")->Value())[0].Value());
    const std::string key = std::get<std::string>(created.Find("creation_key")->Value());

    const std::string data = Platform::WriteJson(
        Platform::JsonTable{{"args", Platform::JsonTable{}}, {"uri", "https://" + host + "/cross-promotion"}});
    const std::string query = "request_data=" + Platform::PercentEncode(data) + "&request_data_hash=" +
                              Platform::PercentEncode(Platform::EncodeBase64(Platform::HmacSha256(key, data))) +
                              "&auth_player_id=" + player;
    const Json promotions =
        ask("GET /cross-promotion?" + query + " HTTP/1.1\r\nHost: " + host + "\r\nConnection: close\r\n\r\n");
    int addresses = 0;
    for (const auto& [id, promotion] : std::get<Platform::JsonTable>(promotions.Find("hits")->Value())) {
        if (const Json* video = promotion.Find("video_url")) {
            EXPECT_THAT(std::get<std::string>(video->Value()), testing::StartsWith("https://" + host + "/content/"));
            ++addresses;
        }
    }
    EXPECT_GT(addresses, 0);
}

TEST_F(ServerTest, ARefusedOrUnreadBodyEndsItsConnection) {
    constexpr size_t LIMIT = LocalBackend::Backend::MAX_REQUEST_BYTES;
    const std::string over(LIMIT + 10, 'x');
    const std::string half(LIMIT / 2 + 1, 'x');
    const std::string packed = Platform::Gzip(over);
    const auto head = [](std::string_view line, std::string_view rest) {
        return fmt::format("{} HTTP/1.1\r\nHost: 127.0.0.1\r\n{}", line, rest);
    };
    const auto sized = [](std::string_view body) {
        return fmt::format("Content-Length: {}\r\n\r\n{}", body.size(), body);
    };
    const auto chunked = [](std::string_view chunks) {
        return fmt::format("Transfer-Encoding: chunked\r\n\r\n{}", chunks);
    };
    const std::string gzip = "Content-Encoding: gzip\r\n";
    struct Case {
        const char* name;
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
        const int64_t players = Players();
        Connection connection(Port());
        ASSERT_TRUE(connection.StartTls(10s));
        connection.Send(request);
        // Read by then, as far as it is read at all.
        std::this_thread::sleep_for(300ms);
        connection.Send(valid);
        const std::string answer = connection.Receive(10s);
        EXPECT_TRUE(connection.IsClosed());
        EXPECT_THAT(answer, testing::StartsWith(fmt::format("HTTP/1.1 {} ", status)));
        const std::string headers = answer.substr(0, answer.find("\r\n\r\n") + 2);
        EXPECT_THAT(headers, testing::HasSubstr("\r\nConnection: close\r\n"));
        EXPECT_THAT(headers, testing::Not(testing::HasSubstr("Keep-Alive")));
        EXPECT_EQ(answer.find("HTTP/1.1", 1), std::string::npos) << answer;
        EXPECT_EQ(Players(), players);
    }
}

constexpr std::string_view CREATE = "POST /users HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 2\r\n\r\n{}";

/// How the valid request that follows a case is sent.
enum class FollowUp { IN_ITS_RECORD, IN_THE_SAME_WRITE, IN_A_LATER_WRITE };

struct Exchange {
    const char* name;
    std::string request;
    /// Of the answers to the request and the create that follows it, in order.
    std::vector<std::string> statuses;
    bool closes;
    /// In the head of the first answer.
    std::string said;
};

class RawRequestTest : public ServerTest {
protected:
    void Expect(const Exchange& exchange) {
        for (const FollowUp followUp :
             {FollowUp::IN_ITS_RECORD, FollowUp::IN_THE_SAME_WRITE, FollowUp::IN_A_LATER_WRITE}) {
            SCOPED_TRACE(fmt::format("{}, the create sent {}", exchange.name,
                                     followUp == FollowUp::IN_ITS_RECORD       ? "in its record"
                                     : followUp == FollowUp::IN_THE_SAME_WRITE ? "in the same write"
                                                                               : "in a later write"));
            const int64_t players = Players();
            Connection connection(Port());
            ASSERT_TRUE(connection.StartTls(10s));
            if (followUp == FollowUp::IN_ITS_RECORD) {
                connection.Send(exchange.request + std::string(CREATE));
            } else if (followUp == FollowUp::IN_THE_SAME_WRITE) {
                connection.SendTogether(exchange.request, CREATE);
            } else {
                connection.Send(exchange.request);
                std::this_thread::sleep_for(300ms);
                connection.Send(CREATE);
            }
            // A connection kept open is ended by the backend once it has been idle for a while.
            const auto start = Clock::now();
            const std::vector<Answer> answers = Answers(connection.Receive(10s), exchange.request.starts_with("HEAD "));
            EXPECT_TRUE(connection.IsClosed());
            std::vector<std::string> statuses;
            for (const Answer& answer : answers) statuses.push_back(answer.status);
            EXPECT_EQ(statuses, exchange.statuses);
            if (!exchange.said.empty() && !answers.empty()) {
                EXPECT_THAT(answers[0].head, testing::HasSubstr(exchange.said));
            }
            if (exchange.closes && !answers.empty()) {
                EXPECT_THAT(answers.back().head, testing::HasSubstr("\r\nConnection: close\r\n"));
                EXPECT_THAT(answers.back().head, testing::Not(testing::HasSubstr("Keep-Alive")));
                EXPECT_LT(Clock::now() - start, 900ms) << "the connection was not ended at once";
            }
            EXPECT_EQ(Players(), players + std::ranges::count(exchange.statuses, "200"));
        }
    }

    void SetUp() override {
        // So that the count of players is seen to be right.
        ASSERT_THAT(Ask(fmt::format("{}Connection: close\r\n{}", CREATE.substr(0, CREATE.find("Content")),
                                    CREATE.substr(CREATE.find("Content")))),
                    testing::StartsWith("HTTP/1.1 200 "));
        ASSERT_EQ(Players(), 1);
    }
};

TEST_F(RawRequestTest, NothingBehindAnAmbiguousOrMalformedHeadIsServed) {
    const std::string hidden = fmt::format("Content-Length: {}\r\n", CREATE.size());
    const auto post = [](std::string_view fields, std::string_view body = "") {
        return fmt::format("POST /users HTTP/1.1\r\nHost: 127.0.0.1\r\n{}\r\n{}", fields, body);
    };
    const auto get = [](std::string_view fields) {
        return fmt::format("GET /content/nothing HTTP/1.1\r\nHost: 127.0.0.1\r\n{}\r\n", fields);
    };
    const std::string emptyChunks = "0\r\n\r\n";
    const std::string lengthOfEmptyChunks = "Content-Length: 5\r\n";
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
    const std::string chunkedCreate = fmt::format("{:x}\r\n{}\r\n0\r\n\r\n", CREATE.size(), CREATE);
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

/// A server in this process, whose limits a test sets.
class LimitedServerTest : public testing::Test {
protected:
    using Settings = LocalBackend::HttpsServer::Settings;

    LimitedServerTest() { std::signal(SIGPIPE, SIG_IGN); }

    /// With deadlines far beyond any wait of a test, so that only what is tested lets a waiting client in.
    static Settings Patient(size_t connections, size_t perAddress, std::chrono::milliseconds slow) {
        return {.maxConnections = connections,
                .maxConnectionsPerAddress = perAddress,
                .idleTime = 10min,
                .headTime = 10min,
                .bodyTime = 10min,
                .answerTime = 10min,
                .stoppingTime = 10min,
                .slowTime = slow};
    }

    void Serve(Settings settings) {
        m_server.reset();
        settings.host = "127.0.0.1";
        settings.certificateFile = m_certificate.File();
        settings.keyFile = m_certificate.KeyFile();
        m_server = std::make_unique<LocalBackend::HttpsServer>(m_backend, settings);
    }

    int Port() const { return m_server->Port(); }

    /// The whole answer to a create on a connection of its own from `from`.
    std::future<std::string> Create(const char* from = "127.0.0.1") {
        return std::async(std::launch::async, [port = Port(), from] {
            Connection connection(port, from);
            if (!connection.StartTls(60s)) return std::string("no handshake");
            connection.Send(
                "POST /users HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}");
            return connection.Receive(60s);
        });
    }

public:
    /// Reads until an answer has come whole.
    static std::vector<Answer> AwaitAnswer(Connection& connection) {
        std::string received;
        const auto deadline = Clock::now() + 60s;
        const auto whole = [&] {
            const std::vector<Answer> answers = Answers(received);
            return !answers.empty() && !answers[0].status.starts_with("unreadable");
        };
        while (!whole() && !connection.WasClosed() && Clock::now() < deadline) received += connection.Receive(10ms);
        return Answers(received);
    }

protected:
    Testing::Certificate m_certificate;
    Testing::TemporaryFolder m_data;
    LocalBackend::Backend m_backend{m_data.Path(), {Platform::FindAssetFolder()}};
    std::unique_ptr<LocalBackend::HttpsServer> m_server;
};

constexpr std::string_view GET = "GET /content/nothing HTTP/1.1\r\nHost: 127.0.0.1\r\n";

TEST_F(LimitedServerTest, AClientWhoFindsEveryConnectionTakenIsLetInByOneKeptBetweenRequests) {
    enum class Held { NEW, MID_REQUEST, BETWEEN_REQUESTS };
    constexpr size_t HELD = 4;
    for (const auto& [name, held] : {std::pair{"new, before their first request", Held::NEW},
                                     std::pair{"in the middle of a request", Held::MID_REQUEST},
                                     std::pair{"between requests", Held::BETWEEN_REQUESTS}}) {
        SCOPED_TRACE(name);
        // None is ever too slow: only one between requests may give way.
        Serve(Patient(HELD, HELD, 10min));
        std::vector<std::unique_ptr<Connection>> connections;
        for (size_t i = 0; i < HELD; ++i) {
            Connection& connection = *connections.emplace_back(std::make_unique<Connection>(Port()));
            ASSERT_TRUE(connection.StartTls(60s));
            if (held == Held::NEW) continue;
            connection.Send(fmt::format("{}\r\n", GET));
            ASSERT_EQ(AwaitAnswer(connection).size(), 1);
            if (held == Held::MID_REQUEST) connection.Send(GET);
        }
        auto newcomer = Create();
        if (held != Held::BETWEEN_REQUESTS) {
            // By then the newcomer waits, had it not been let in, and nothing has given way for it.
            EXPECT_EQ(newcomer.wait_for(500ms), std::future_status::timeout);
            for (auto& connection : connections) {
                connection->Send(held == Held::NEW ? fmt::format("{}\r\n", GET) : "\r\n");
                const std::vector<Answer> answers = AwaitAnswer(*connection);
                ASSERT_EQ(answers.size(), 1) << "a request was cut off";
                EXPECT_EQ(answers[0].status, "404");
            }
        }
        EXPECT_THAT(newcomer.get(), testing::StartsWith("HTTP/1.1 200 OK\r\n"));
        EXPECT_EQ(std::ranges::count_if(connections, &Connection::IsClosed), 1);
    }
}

/// Each left where it is, which is slow once it has been for a while. A deaf one reads none of its answers.
enum class Slow { HANDSHAKE, HEAD, BODY, KEPT_HEADS, DEAF };

constexpr std::string_view SLOW_BODY = "POST /users HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 100000\r\n\r\n";

/// From 127.0.0.1. Of kept heads, the first is answered, and the next has begun in the same send.
std::unique_ptr<Connection> DeafConnection(int port);

std::unique_ptr<Connection> SlowConnection(int port, Slow slow) {
    if (slow == Slow::DEAF) return DeafConnection(port);
    auto connection = std::make_unique<Connection>(port);
    if (slow == Slow::HANDSHAKE) {
        connection->Send("\x16\x03\x01\x02\x00");
    } else if (connection->StartTls(60s)) {
        const std::string kept = fmt::format("{}\r\n{}", GET, GET);
        connection->Send(slow == Slow::HEAD ? GET : slow == Slow::BODY ? SLOW_BODY : std::string_view(kept));
        if (slow == Slow::KEPT_HEADS) {
            EXPECT_EQ(LimitedServerTest::AwaitAnswer(*connection).size(), 1);
        }
    }
    return connection;
}

/// A little more of what it is slow in. Kept heads end one head of ten times, and begin the next in the same send.
void Trickle(Connection& connection, Slow slow, int round) {
    if (slow == Slow::HEAD || (slow == Slow::KEPT_HEADS && round % 10 != 9)) connection.Send("X-Slow: 1\r\n");
    if (slow == Slow::KEPT_HEADS && round % 10 == 9) connection.Send(fmt::format("\r\n{}", GET));
    if (slow == Slow::BODY) connection.Send("x");
}

TEST_F(LimitedServerTest, ANewcomerFindsRoomBesideSlowClients) {
    constexpr size_t CONNECTIONS = 4;
    constexpr size_t SHARE = 3;
    struct Newcomer {
        const char* name;
        const char* from;
        std::chrono::milliseconds slowTime;
    };
    const Newcomer newcomers[] = {
        // The address holds its share, and one of its slow ones gives way.
        {"from the same address", "127.0.0.1", 100ms},
        // None is ever too slow: only the share leaves it room.
        {"from another address", "127.0.0.2", 10min},
    };
    for (const auto& [slow, slowIn] :
         {std::pair{Slow::HANDSHAKE, "a handshake"}, std::pair{Slow::HEAD, "a head"}, std::pair{Slow::BODY, "a body"},
          std::pair{Slow::KEPT_HEADS, "kept heads"}, std::pair{Slow::DEAF, "reading their answers"}}) {
        for (const auto& [name, from, slowTime] : newcomers) {
            SCOPED_TRACE(fmt::format("{}, beside those slow in {}", name, slowIn));
            Serve(Patient(CONNECTIONS, SHARE, slowTime));
            std::vector<std::unique_ptr<Connection>> held;
            for (size_t i = 0; i < SHARE; ++i) held.push_back(SlowConnection(Port(), slow));
            // One more of the same address, beyond its share, which waits to take the last connection.
            held.push_back(SlowConnection(Port(), Slow::HANDSHAKE));
            // Older than the slow time by then: on a slow machine only older still.
            std::this_thread::sleep_for(2 * std::min(slowTime, std::chrono::milliseconds(1s)));
            auto newcomer = Create(from);
            for (int round = 0; newcomer.wait_for(100ms) == std::future_status::timeout; ++round) {
                for (size_t i = 0; i < SHARE; ++i) Trickle(*held[i], slow, round);
            }
            EXPECT_THAT(newcomer.get(), testing::StartsWith("HTTP/1.1 200 OK\r\n"));
        }
    }
}

/// Each reading a request or waiting for one, when the server stops.
std::vector<std::unique_ptr<Connection>> ReadingConnections(int port) {
    std::vector<std::unique_ptr<Connection>> connections;
    for (const Slow slow : {Slow::HANDSHAKE, Slow::HEAD, Slow::BODY, Slow::KEPT_HEADS}) {
        connections.push_back(SlowConnection(port, slow));
    }
    Connection& fresh = *connections.emplace_back(std::make_unique<Connection>(port));
    EXPECT_TRUE(fresh.StartTls(60s));
    Connection& idle = *connections.emplace_back(std::make_unique<Connection>(port));
    EXPECT_TRUE(idle.StartTls(60s));
    idle.Send(fmt::format("{}\r\n", GET));
    EXPECT_EQ(LimitedServerTest::AwaitAnswer(idle).size(), 1);
    return connections;
}

/// Asks for far more than it reads, so that the backend waits to write.
std::unique_ptr<Connection> DeafConnection(int port) {
    auto deaf = std::make_unique<Connection>(port, "127.0.0.1", 4096);
    EXPECT_TRUE(deaf->StartTls(60s));
    std::string asks;
    for (int i = 0; i < 1000; ++i) {
        asks += "GET /content/promotions/mothlamp-trailer.mp4 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    }
    deaf->Send(asks);
    // The backend has begun to answer, and soon waits for the deaf one to read.
    EXPECT_TRUE(deaf->HasSomethingToRead(60s));
    return deaf;
}

/// Far less than the deadlines and the stopping time, which are minutes: only a stop that ends those that read and
/// wait is this quick, however slow the machine.
constexpr auto STOP_BOUND = 60s;

TEST_F(LimitedServerTest, AStopEndsThoseThatReadAndFinishesTheAnswersBeingWritten) {
    // As many as those below: the two last wait to be let in.
    Serve(Patient(7, 7, 10min));
    // Before the connections, which are closed first when the test ends, so that a stop that waits for them ends too.
    std::future<void> stopped;
    const std::vector<std::unique_ptr<Connection>> reading = ReadingConnections(Port());
    const std::unique_ptr<Connection> answered = DeafConnection(Port());
    Connection waiting(Port());
    Connection waitingToo(Port());

    stopped = std::async(std::launch::async, [this] { m_server.reset(); });
    EXPECT_EQ(stopped.wait_for(300ms), std::future_status::timeout) << "the answer being written was not waited for";
    // Every answer that was begun, each whole.
    const std::vector<Answer> answers = Answers(answered->Receive(STOP_BOUND));
    EXPECT_TRUE(answered->WasClosed());
    EXPECT_TRUE(answered->WasEndedByTls());
    ASSERT_FALSE(answers.empty());
    for (const Answer& answer : answers) EXPECT_EQ(answer.status, "200");
    const bool inTime = stopped.wait_for(STOP_BOUND) == std::future_status::ready;
    EXPECT_TRUE(inTime) << "the stop waited for those that read";
    for (const auto& connection : reading) EXPECT_TRUE(inTime && connection->IsClosed());
    EXPECT_TRUE(waiting.IsClosed());
    EXPECT_TRUE(waitingToo.IsClosed());
}

TEST_F(LimitedServerTest, AStopCutsOffAClientThatDoesNotReadItsAnswer) {
    Settings settings = Patient(4, 4, 10min);
    settings.stoppingTime = 500ms;
    Serve(settings);
    std::unique_ptr<Connection> deaf = DeafConnection(Port());
    auto stopped = std::async(std::launch::async, [this] { m_server.reset(); });
    const bool inTime = stopped.wait_for(STOP_BOUND) == std::future_status::ready;
    EXPECT_TRUE(inTime) << "the stop waited for the deaf one";
    // Lets a stop that waits for it end.
    deaf.reset();
}

TEST_F(ServerTest, SigtermEndsTheBackendBesideSlowClientsAndKeepsWhatWasAnswered) {
    Connection handshaking(Port());
    handshaking.Send("\x16\x03\x01\x02\x00");
    Connection heading(Port());
    ASSERT_TRUE(heading.StartTls(10s));
    heading.Send("POST /users HTTP/1.1\r\nHost: 127.0.0.1\r\n");
    Connection sending(Port());
    ASSERT_TRUE(sending.StartTls(10s));
    sending.Send("POST /users HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 100000\r\n\r\n{");
    EXPECT_THAT(Ask(fmt::format("{}Connection: close\r\n{}", CREATE.substr(0, CREATE.find("Content")),
                                CREATE.substr(CREATE.find("Content")))),
                testing::StartsWith("HTTP/1.1 200 OK\r\n"));

    m_backend.Stop();
    // Far sooner than the 30 s that a body may take, however slow the machine: only a stop that ends it is as quick.
    EXPECT_TRUE(Testing::Within(20s, [&] { return m_backend.HasEnded(); }));
    EXPECT_EQ(Players(), 1);
}

TEST_F(ServerTest, AnEndlessBodyIsNotReadToItsEnd) {
    Connection connection(Port());
    ASSERT_TRUE(connection.StartTls(10s));
    connection.Send("BREW /users HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    // Far more than the backend would ever hold for a connection, which it would take a while to read.
    constexpr size_t BOUND = size_t{256} << 20;
    const std::string piece(size_t{64} << 10, 'x');
    size_t sent = 0;
    while (sent < BOUND && connection.Send(piece)) sent += piece.size();
    EXPECT_LT(sent, BOUND);
    EXPECT_THAT(connection.Receive(5s), testing::StartsWith("HTTP/1.1 501 "));
    EXPECT_TRUE(connection.IsClosed());
}

}  // namespace
