#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <stop_token>
#include <thread>

namespace LocalBackend {

/// Ends connections whose time is up, from a thread of its own, so that a client that sends its request slowly holds on
/// to nothing for longer than it is given. A connection is known by its socket, which its owner closes only after
/// clearing its deadline here, so that another connection that gets the same number is safe.
class ConnectionDeadlines {
public:
    using Clock = std::chrono::steady_clock;

    ConnectionDeadlines();
    ~ConnectionDeadlines();
    ConnectionDeadlines(const ConnectionDeadlines&) = delete;
    ConnectionDeadlines& operator=(const ConnectionDeadlines&) = delete;

    /// Replaces any earlier deadline of the socket.
    void Set(int socket, Clock::duration fromNow);
    /// Brings every deadline, those set later too, to `latest` at the latest.
    void Cap(Clock::time_point latest);
    void Clear(int socket);

private:
    void Watch(const std::stop_token& stop);

    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    std::map<int, Clock::time_point> m_deadlines;
    Clock::time_point m_latest = Clock::time_point::max();
    uint64_t m_changes = 0;
    std::jthread m_watcher;
};

}  // namespace LocalBackend
