#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Testing {

/// A plain HTTP server on a free loopback port, for as long as this lives, on a thread of its own. A connection stays
/// open after an answer unless the answer says "Connection: close". A request that does not come whole within a second,
/// or whose length is malformed, ends its connection unanswered.
class LoopbackServer {
public:
    /// The whole answer, status line and all; none closes the connection without a word.
    using Handler = std::function<std::optional<std::string>(const std::string& request)>;

    explicit LoopbackServer(Handler handler);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    /// "http://127.0.0.1:PORT/".
    std::string Url() const;
    int Port() const { return m_port; }
    /// Each request's head and body, in the order they came.
    std::vector<std::string> Requests() const;

    /// A "200 OK" answer with that body.
    static std::string Answer(const std::string& contentType, const std::string& body);

private:
    void Serve(const std::stop_token& stop);
    /// False when the connection is to be closed.
    bool ServeOne(int connection, const std::stop_token& stop);

    Handler m_handler;
    int m_listener = -1;
    int m_port = 0;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_requests;
    std::jthread m_thread;
};

}  // namespace Testing
