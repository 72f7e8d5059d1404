#include <fmt/format.h>
#include <gmock/gmock.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <fstream>
#include <future>
#include <mutex>
#include <thread>

#include "local_backend/Backend.h"
#include "local_backend/server/HttpsServer.h"
#include "local_backend/support/ClientConnection.h"
#include "platform/storage/AssetFolder.h"
#include "support/BackendProcess.h"
#include "support/Folders.h"

namespace {

using namespace std::chrono_literals;
using Testing::Answer;
using Testing::Answers;
using Testing::AwaitAnswer;
using Testing::ClientConnection;

/// Far more than the socket buffers of both ends hold, so that once its first byte has come, the server is writing it
/// and stays so until the client reads: twice the most that a socket's send buffer grows to, and more.
size_t LargeAnswerBytes() {
    size_t least = 0;
    size_t usual = 0;
    size_t most = size_t{4} << 20;
    std::ifstream("/proc/sys/net/ipv4/tcp_wmem") >> least >> usual >> most;
    return 2 * most + (size_t{1} << 20);
}

/// Lets requests for /held be handled only once it is opened.
class Gate {
public:
    void Pass() {
        std::unique_lock lock(m_mutex);
        ++m_waiting;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_open; });
    }
    /// Until `count` requests wait at it.
    bool AwaitWaiting(int count) {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, 60s, [&] { return m_waiting >= count; });
    }
    void Open() {
        const std::scoped_lock lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_waiting = 0;
    bool m_open = false;
};

constexpr std::string_view GET = "GET /content/nothing HTTP/1.1\r\nHost: 127.0.0.1\r\n";
constexpr std::string_view GET_LARGE = "GET /large HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
constexpr std::string_view GET_HELD = "GET /held HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

/// A server in this process, whose limits a test sets, and whose handler has a large answer and one held for as
/// long as a test likes beside the backend's own.
class LimitedServerTest : public testing::Test {
protected:
    using Settings = LocalBackend::HttpsServer::Settings;

    LimitedServerTest() { std::signal(SIGPIPE, SIG_IGN); }
    // So that a server that waits for those that are handled can stop.
    ~LimitedServerTest() override { m_held.Open(); }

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
        m_server = std::make_unique<LocalBackend::HttpsServer>(
            [this](const LocalBackend::Incoming& request) { return Handle(request); }, settings);
    }

    int Port() const { return m_server->Port(); }

    /// The whole answer to a create on a connection of its own from `from`.
    std::future<std::string> Create(const char* from = "127.0.0.1") {
        return std::async(std::launch::async, [port = Port(), from] {
            ClientConnection connection(port, from);
            if (!connection.StartTls(60s)) return std::string("no handshake");
            connection.Send(
                "POST /users HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}");
            return connection.Receive(60s);
        });
    }

    Platform::HttpResponse Handle(const LocalBackend::Incoming& request) {
        if (request.path == "/large") return {.status = 200, .body = m_large, .contentType = "text/plain"};
        if (request.path == "/held") {
            m_held.Pass();
            return {.status = 200, .body = "held", .contentType = "text/plain"};
        }
        return m_backend.Handle(request);
    }

    Testing::Certificate m_certificate;
    Testing::TemporaryFolder m_data;
    LocalBackend::Backend m_backend{m_data.Path(), {Platform::FindAssetFolder()}};
    const std::string m_large = std::string(LargeAnswerBytes(), 'x');
    Gate m_held;
    std::unique_ptr<LocalBackend::HttpsServer> m_server;
};

/// Far less than the deadlines and the stopping time, which are minutes: only a server that ends a connection for
/// what it did, rather than for its time, is this quick, however slow the machine.
constexpr auto BOUND = 60s;

TEST_F(LimitedServerTest, AClientWhoFindsEveryConnectionTakenIsLetInByOneKeptBetweenRequests) {
    enum class Held { NEW, MID_REQUEST, BETWEEN_REQUESTS };
    constexpr size_t HELD = 4;
    for (const auto& [name, held] : {std::pair{"new, before their first request", Held::NEW},
                                     std::pair{"in the middle of a request", Held::MID_REQUEST},
                                     std::pair{"between requests", Held::BETWEEN_REQUESTS}}) {
        SCOPED_TRACE(name);
        // None is ever too slow: only one between requests may give way.
        Serve(Patient(HELD, HELD, 10min));
        std::vector<std::unique_ptr<ClientConnection>> connections;
        for (size_t i = 0; i < HELD; ++i) {
            ClientConnection& connection = *connections.emplace_back(std::make_unique<ClientConnection>(Port()));
            ASSERT_TRUE(connection.StartTls(60s));
            if (held == Held::NEW) continue;
            connection.Send(fmt::format("{}\r\n", GET));
            ASSERT_EQ(AwaitAnswer(connection).size(), 1);
            if (held == Held::MID_REQUEST) {
                connection.Send(GET);
                // The request has begun once it is in the server's socket, whether or not the server has read it.
                ASSERT_TRUE(connection.AwaitSent());
            }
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
        EXPECT_EQ(std::ranges::count_if(connections, &ClientConnection::IsClosed), 1);
        EXPECT_EQ(std::ranges::count_if(connections, &ClientConnection::WasEndedByTls), 1);
    }
}

TEST_F(LimitedServerTest, AConnectionWhoseRequestIsHandledNeverGivesWay) {
    // Only one that answers for longer than a second would give way too.
    Serve(Patient(1, 1, 1s));
    ClientConnection handled(Port());
    ASSERT_TRUE(handled.StartTls(60s));
    handled.Send(GET_HELD);
    ASSERT_TRUE(m_held.AwaitWaiting(1));
    auto newcomer = Create();
    // Longer than the slow time by then, while the server looks for room for the newcomer again and again.
    EXPECT_EQ(newcomer.wait_for(2s), std::future_status::timeout);
    m_held.Open();
    const std::vector<Answer> answers = AwaitAnswer(handled);
    ASSERT_EQ(answers.size(), 1) << "the request being handled was cut off";
    EXPECT_EQ(answers[0].status, "200");
    // Now between requests, it gives way.
    EXPECT_THAT(newcomer.get(), testing::StartsWith("HTTP/1.1 200 OK\r\n"));
    EXPECT_TRUE(handled.IsClosed());
    EXPECT_TRUE(handled.WasEndedByTls());
}

/// Each left where it is, which is slow once it has been for a while. A deaf one reads none of its answers.
enum class Slow { HANDSHAKE, HEAD, BODY, KEPT_HEADS, DEAF };

constexpr std::string_view SLOW_BODY = "POST /users HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 100000\r\n\r\n";

/// Asks for the large answer, with another request behind it, and reads nothing, so that the server is left writing.
std::unique_ptr<ClientConnection> DeafConnection(int port) {
    auto deaf = std::make_unique<ClientConnection>(port, "127.0.0.1", 4096);
    EXPECT_TRUE(deaf->StartTls(60s));
    deaf->Send(fmt::format("{}{}\r\n", GET_LARGE, GET));
    EXPECT_TRUE(deaf->AwaitAnswerBegun());
    return deaf;
}

/// From 127.0.0.1. Of kept heads, the first is answered, and the next has begun in the same send.
std::unique_ptr<ClientConnection> SlowConnection(int port, Slow slow) {
    if (slow == Slow::DEAF) return DeafConnection(port);
    auto connection = std::make_unique<ClientConnection>(port);
    if (slow == Slow::HANDSHAKE) {
        connection->Send("\x16\x03\x01\x02\x00");
    } else if (connection->StartTls(60s)) {
        const std::string kept = fmt::format("{}\r\n{}", GET, GET);
        connection->Send(slow == Slow::HEAD ? GET : slow == Slow::BODY ? SLOW_BODY : std::string_view(kept));
        if (slow == Slow::KEPT_HEADS) {
            EXPECT_EQ(AwaitAnswer(*connection).size(), 1);
        }
    }
    return connection;
}

/// A little more of what it is slow in. Kept heads end one head of ten times, and begin the next in the same send.
void Trickle(ClientConnection& connection, Slow slow, int round) {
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
            std::vector<std::unique_ptr<ClientConnection>> held;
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
            // One that gave way while it sent its request, or between requests, is ended as TLS ends one: a deaf one
            // has its answer cut off, as it would never read the end.
            if (slow == Slow::HANDSHAKE || slow == Slow::DEAF) continue;
            for (size_t i = 0; i < SHARE; ++i) {
                EXPECT_TRUE(!held[i]->IsClosed() || held[i]->WasEndedByTls()) << i;
            }
        }
    }
}

TEST_F(LimitedServerTest, AStopEndsThoseThatReadAsTlsEndsOneAndFinishesTheAnswersBeingWritten) {
    // As many as those below, with a share that all but one of them hold: the two last wait to be let in, and none
    // that is ended is ended for them.
    Serve(Patient(8, 7, 10min));
    // Before the connections, which are closed first when the test ends, so that a stop that waits for them ends too.
    std::future<void> stopped;
    std::vector<std::pair<const char*, std::unique_ptr<ClientConnection>>> reading;
    for (const auto& [name, slow] :
         {std::pair{"slow in its head", Slow::HEAD}, std::pair{"slow in its body", Slow::BODY},
          // Between two answers, the next request begun in the server's buffer.
          std::pair{"answered, the next head begun", Slow::KEPT_HEADS}}) {
        reading.emplace_back(name, SlowConnection(Port(), slow));
    }
    ClientConnection& fresh = *reading.emplace_back("new", std::make_unique<ClientConnection>(Port())).second;
    EXPECT_TRUE(fresh.StartTls(60s));
    // Kept alive, and of another address, so that no newcomer may take it.
    ClientConnection& idle =
        *reading.emplace_back("between requests", std::make_unique<ClientConnection>(Port(), "127.0.0.2")).second;
    EXPECT_TRUE(idle.StartTls(60s));
    idle.Send(fmt::format("{}\r\n", GET));
    EXPECT_EQ(AwaitAnswer(idle).size(), 1);
    const std::unique_ptr<ClientConnection> handshaking = SlowConnection(Port(), Slow::HANDSHAKE);
    // Its answer is being written, and the request behind it is in the server's buffer.
    const std::unique_ptr<ClientConnection> answered = DeafConnection(Port());
    ClientConnection handled(Port());
    ASSERT_TRUE(handled.StartTls(60s));
    handled.Send(GET_HELD);
    ASSERT_TRUE(m_held.AwaitWaiting(1));
    ClientConnection waiting(Port());
    ClientConnection waitingToo(Port());

    stopped = std::async(std::launch::async, [this] { m_server.reset(); });
    // Each that reads is ended at once, as TLS ends one.
    for (const auto& [name, connection] : reading) {
        SCOPED_TRACE(name);
        AwaitAnswer(*connection);
        EXPECT_TRUE(connection->WasClosed());
        EXPECT_TRUE(connection->WasEndedByTls());
    }
    for (ClientConnection* unsecured : {handshaking.get(), &waiting, &waitingToo}) {
        EXPECT_TRUE(AwaitAnswer(*unsecured).empty());
        EXPECT_TRUE(unsecured->WasClosed());
    }
    EXPECT_EQ(stopped.wait_for(0ms), std::future_status::timeout) << "the answers being written were not waited for";

    // The one being handled is answered once the stop has come, and told that its connection ends.
    m_held.Open();
    const std::vector<Answer> heldAnswers = Answers(handled.Receive(BOUND));
    ASSERT_EQ(heldAnswers.size(), 1);
    EXPECT_EQ(heldAnswers[0].status, "200");
    EXPECT_THAT(heldAnswers[0].head, testing::HasSubstr("\r\nConnection: close\r\n"));
    EXPECT_TRUE(handled.WasEndedByTls());
    // The answer being written comes whole, and the request behind it, which the stop came before, is not answered.
    const std::vector<Answer> answers = Answers(answered->Receive(BOUND));
    ASSERT_EQ(answers.size(), 1);
    EXPECT_EQ(answers[0].status, "200");
    EXPECT_TRUE(answered->WasClosed());
    EXPECT_TRUE(answered->WasEndedByTls());
    EXPECT_EQ(stopped.wait_for(BOUND), std::future_status::ready) << "the stop waited for those that read";
}

TEST_F(LimitedServerTest, AStopCutsOffAClientThatDoesNotReadItsAnswer) {
    Settings settings = Patient(4, 4, 10min);
    settings.stoppingTime = 500ms;
    Serve(settings);
    // The server is blocked writing to it by now.
    std::unique_ptr<ClientConnection> deaf = DeafConnection(Port());
    auto stopped = std::async(std::launch::async, [this] { m_server.reset(); });
    EXPECT_EQ(stopped.wait_for(BOUND), std::future_status::ready) << "the stop waited for the deaf one";
    // Lets a stop that waits for it end.
    deaf.reset();
}

TEST_F(LimitedServerTest, TheRestOfARefusedBodyIsDrainedSoThatNoAnswerBeforeItIsLost) {
    Serve(Patient(4, 4, 10min));
    // What this client has not yet taken of the answers waits in the server's socket: were the connection closed with
    // the refused body unread, it would be reset, and that lost.
    ClientConnection client(Port(), "127.0.0.1", 4096);
    ASSERT_TRUE(client.StartTls(60s));
    const std::string refused =
        fmt::format("POST /users HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n\r\n{}",
                    LocalBackend::Backend::MAX_REQUEST_BYTES + 1, std::string(size_t{64} << 10, 'x'));
    client.Send(fmt::format("{}{}", GET_LARGE, refused));
    std::vector<std::string> statuses;
    for (const Answer& answer : Answers(client.Receive(BOUND))) statuses.push_back(answer.status);
    EXPECT_THAT(statuses, testing::ElementsAre("200", "413"));
    EXPECT_TRUE(client.WasEndedByTls());
}

}  // namespace
