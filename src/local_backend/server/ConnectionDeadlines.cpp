#include "local_backend/server/ConnectionDeadlines.h"

#include <sys/socket.h>

#include <algorithm>

namespace LocalBackend {

ConnectionDeadlines::ConnectionDeadlines() : m_watcher([this](const std::stop_token& stop) { Watch(stop); }) {}

ConnectionDeadlines::~ConnectionDeadlines() {
    m_watcher.request_stop();
    m_changed.notify_all();
}

void ConnectionDeadlines::Set(int socket, Clock::duration fromNow) {
    const std::scoped_lock lock(m_mutex);
    m_deadlines[socket] = std::min(Clock::now() + fromNow, m_latest);
    ++m_changes;
    m_changed.notify_all();
}

void ConnectionDeadlines::Cap(Clock::time_point latest) {
    const std::scoped_lock lock(m_mutex);
    m_latest = std::min(m_latest, latest);
    for (auto& [socket, deadline] : m_deadlines) deadline = std::min(deadline, m_latest);
    ++m_changes;
    m_changed.notify_all();
}

void ConnectionDeadlines::Clear(int socket) {
    const std::scoped_lock lock(m_mutex);
    m_deadlines.erase(socket);
}

void ConnectionDeadlines::Watch(const std::stop_token& stop) {
    std::unique_lock lock(m_mutex);
    while (!stop.stop_requested()) {
        const auto now = Clock::now();
        std::erase_if(m_deadlines, [now](const auto& entry) {
            if (entry.second > now) return false;
            // Wakes the thread that waits to read from it, which then finds the end of the stream.
            shutdown(entry.first, SHUT_RDWR);
            return true;
        });
        const auto changed = [this, seen = m_changes] { return m_changes != seen; };
        const auto next = std::ranges::min_element(m_deadlines, {}, &decltype(m_deadlines)::value_type::second);
        if (next == m_deadlines.end()) {
            m_changed.wait(lock, stop, changed);
        } else {
            // A copy, as the entry may go while the lock is let go.
            const Clock::time_point until = next->second;
            m_changed.wait_until(lock, stop, until, changed);
        }
    }
}

}  // namespace LocalBackend
