#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "local_backend/Backend.h"

namespace LocalBackend {

class ServingState;

/// Serves a backend over HTTPS, on threads of its own, for as long as it lives. Each connection has a thread and a time
/// limit for each request's head and body, and each client address a share of the connections, so that slow clients
/// hold up nobody else; a slow one gives way when a newcomer finds no room (see ConnectionSlots). Requests are framed
/// strictly, so that none can hide another, and what a connection may make the server hold is bounded by the limits
/// of a head and a body.
class HttpsServer {
public:
    struct Settings {
        std::string host;
        /// 0 takes any free one.
        int port = 0;
        std::filesystem::path certificateFile;
        std::filesystem::path keyFile;

        /// Served at once; those beyond wait for room.
        size_t maxConnections = 256;
        size_t maxConnectionsPerAddress = 128;
        /// For a request to begin after the last answer.
        std::chrono::milliseconds idleTime = std::chrono::seconds(1);
        /// From the connection or the last answer to the end of the next request's head. The handshake counts too.
        std::chrono::milliseconds headTime = std::chrono::seconds(5);
        /// For the body that follows a head.
        std::chrono::milliseconds bodyTime = std::chrono::seconds(30);
        std::chrono::milliseconds answerTime = std::chrono::seconds(30);
        /// For the answers being written when the server is told to stop, and for their clients to read them.
        std::chrono::milliseconds stoppingTime = std::chrono::seconds(1);
        /// For a handshake, head or body to take before it may give way to a newcomer who finds no room.
        std::chrono::milliseconds slowTime = std::chrono::seconds(1);
    };

    /// What answers each request, from the connection's own thread, so from many at once. It must not throw.
    using Handler = std::function<Platform::HttpResponse(const Incoming&)>;

    /// Throws std::runtime_error when the certificate, the key or the address cannot be used.
    HttpsServer(Handler handler, const Settings& settings);
    HttpsServer(Backend& backend, const Settings& settings);
    /// Takes no more connections, ends those that are reading a request or wait for one, and lets the others finish
    /// the answer to the one they are handling, within the stopping time. Each ends TLS as it should be ended.
    ~HttpsServer();
    HttpsServer(const HttpsServer&) = delete;
    HttpsServer& operator=(const HttpsServer&) = delete;

    int Port() const { return m_port; }

private:
    std::unique_ptr<ServingState> m_serving;
    int m_port = 0;
    std::jthread m_acceptor;
};

}  // namespace LocalBackend
