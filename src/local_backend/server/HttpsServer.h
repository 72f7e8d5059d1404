#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "local_backend/Backend.h"

namespace httplib {
class SSLServer;
}

namespace LocalBackend {

class ConnectionDeadlines;

/// Serves a backend over HTTPS, on threads of its own, for as long as it lives. Each connection has a thread and a time
/// limit for each request's head and body, so that slow clients hold up nobody else.
class HttpsServer {
public:
    struct Settings {
        std::string host;
        /// 0 takes any free one.
        int port = 0;
        std::filesystem::path certificateFile;
        std::filesystem::path keyFile;
    };

    /// Throws std::runtime_error when the certificate, the key or the address cannot be used.
    HttpsServer(Backend& backend, const Settings& settings);
    ~HttpsServer();

    int Port() const { return m_port; }

private:
    // Outlives the server's threads, which the listener's end waits for.
    std::unique_ptr<ConnectionDeadlines> m_deadlines;
    std::unique_ptr<httplib::SSLServer> m_server;
    int m_port = 0;
    std::atomic<bool> m_ended = false;
    std::jthread m_listener;
};

}  // namespace LocalBackend
