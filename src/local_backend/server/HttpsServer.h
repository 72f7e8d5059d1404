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

/// Serves a backend over HTTPS, on threads of its own, for as long as it lives.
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
    std::unique_ptr<httplib::SSLServer> m_server;
    int m_port = 0;
    std::atomic<bool> m_ended = false;
    std::jthread m_listener;
};

}  // namespace LocalBackend
