/*
 * Checks that a small HTTP server for tests keeps answering, and can be stopped promptly, while
 * another connection hangs half-way through a request. A raw socket client sends exact bytes, so a
 * request can be cut short or carry a false length. Both tests time the scope that holds the
 * server, so its destructor counts too.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>

#include "support/LoopbackServer.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// A client that sends what it is told and reads what comes back until the server closes or 5 s have passed.
class Client {
public:
    explicit Client(int port) {
        sockaddr_in address{.sin_family = AF_INET,
                            .sin_port = htons(static_cast<uint16_t>(port)),
                            .sin_addr = {htonl(INADDR_LOOPBACK)}};
        m_socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        EXPECT_EQ(connect(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        const timeval limit{.tv_sec = 5, .tv_usec = 0};
        setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    }
    ~Client() { close(m_socket); }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // Without MSG_NOSIGNAL, sending on a connection that the server has closed would raise SIGPIPE
    // and end the test process.
    void Send(std::string_view bytes) const { send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    std::string Receive() const {
        std::string received;
        char buffer[4096];
        // recv gives 0 once the server closes and -1 on the time limit or an error; either ends
        // the loop and keeps what has arrived.
        for (ssize_t count; (count = recv(m_socket, buffer, sizeof buffer, 0)) > 0;) {
            received.append(buffer, static_cast<size_t>(count));
        }
        return received;
    }

private:
    int m_socket = -1;
};

constexpr std::string_view WHOLE = "GET /a HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

TEST(LoopbackServer, AClientThatStopsHalfWayOrLiesAboutItsLengthHoldsNobodyUp) {
    const std::pair<const char*, std::string_view> cases[] = {
        {"a request cut short", "POST /a HTTP/1.1\r\nContent-Length: 10\r\n\r\n{}"},
        {"a head cut short", "GET /a HTTP/1.1\r\nHost: 12"},
        {"a malformed length", "POST /a HTTP/1.1\r\nContent-Length: x\r\n\r\n{}"},
        {"a length beyond any number", "POST /a HTTP/1.1\r\nContent-Length: 99999999999999999999999\r\n\r\n{}"},
    };
    for (const auto& [name, stalled] : cases) {
        SCOPED_TRACE(name);
        // Lives longer than the server, so the stalled connection is still open while the server
        // is being destroyed.
        std::optional<Client> stalling;
        const auto start = Clock::now();
        {
            const Testing::LoopbackServer server(
                [](const std::string&) { return Testing::LoopbackServer::Answer("text/plain", "yes"); });
            stalling.emplace(server.Port());
            stalling->Send(stalled);
            const Client other(server.Port());
            other.Send(WHOLE);
            EXPECT_THAT(other.Receive(), testing::EndsWith("\r\n\r\nyes"));
            EXPECT_EQ(server.Requests().size(), 1);
        }
        EXPECT_LT(Clock::now() - start, 4s);
    }
}

TEST(LoopbackServer, StopsAtOnceWhileAClientIsHalfWay) {
    std::optional<Client> stalling;
    const auto start = Clock::now();
    {
        const Testing::LoopbackServer server([](const std::string&) { return std::nullopt; });
        stalling.emplace(server.Port());
        stalling->Send("GET /a HTTP/1.1\r\n");
        // Gives the server time to take in the unfinished head. These 100 ms count towards the 500
        // below, which leaves about 400 for the start and the stop.
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_LT(Clock::now() - start, 500ms);
}

}  // namespace
