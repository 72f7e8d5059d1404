#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "local_backend/Backend.h"

namespace LocalBackend {

class ServingState;

/// Serves a backend over HTTPS, on threads of its own, for as long as it lives. Each connection has a thread and a time
/// limit for each request's head and body, so that slow clients hold up nobody else. Requests are framed strictly, so
/// that none can hide another, and what a connection may make the server hold is bounded by the limits of a head and
/// a body.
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
    /// Takes no more connections, ends those that wait for a request, and lets the others answer the one they read.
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
