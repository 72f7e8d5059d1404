#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace LocalBackend {

/// Who may hold one of the server's connections, so that no client keeps the others out. Each address has a share of
/// them, so that another address always finds room, and of those that wait, one from an address that holds fewer goes
/// first. A newcomer that finds no room waits, and the connection it takes is one that is between requests, or else
/// the one whose handshake, head or body has been in progress the longest, once that is longer than an honest client
/// takes, or else, past that time too, the one slowest to read its answer. One whose request is being handled, or that
/// is being closed, never gives way, nor does one between requests whose next request has begun to arrive.
///
/// A connection that is to end is woken rather than cut off, so that it can end TLS and lose nothing written to it:
/// its wake, an event file descriptor, becomes readable, and each wait of its own to read must watch for that. Only
/// one too slow to read its answer is cut off, as it waits to write and would not read the rest.
///
/// A connection is known by its socket, which its owner closes only after it has left, so that another connection
/// that gets the same number is safe. The sockets of those that wait are held here until they are let in.
class ConnectionSlots {
public:
    using Clock = std::chrono::steady_clock;

    /// Where a connection is in its request. Each connection sets its own as it goes.
    enum class Phase { HANDSHAKE, HEAD, BODY, HANDLING, ANSWERING, IDLE, CLOSING };

    struct Limits {
        size_t connections = 256;
        size_t perAddress = 128;
        /// For a handshake, head or body to take before it may give way to a newcomer.
        Clock::duration grace = std::chrono::seconds(1);
    };

    /// A newcomer let in, now in its handshake.
    struct Admitted {
        int socket;
        /// Readable once the connection is to end. Closed by Leave.
        int wake;
    };

    explicit ConnectionSlots(const Limits& limits) : m_limits(limits) {}
    /// Closes the sockets of those that still wait.
    ~ConnectionSlots();
    ConnectionSlots(const ConnectionSlots&) = delete;
    ConnectionSlots& operator=(const ConnectionSlots&) = delete;

    /// A newcomer from `address` waits to be let in. When too many wait, the address with the most of them gives up
    /// its latest, whose socket is closed.
    void Arrive(int socket, std::string address);
    /// Lets in those that wait and can be given room, those of addresses that hold the fewest connections first, and
    /// of an address in the order they came. A connection that gives way for one is woken, and may enter no phase but
    /// closing.
    std::vector<Admitted> Admit();
    bool AnyWaiting();

    /// False when the connection is to end instead: it has given way, or the server is stopping and the connection
    /// has no request to answer. Closing is never refused.
    bool Enter(int socket, Phase phase);
    /// Before its socket is closed, and also for one that never got a thread.
    void Leave(int socket);

    /// Closes those that wait, wakes every connection that is not being handled, answered or closed, and lets in no
    /// more.
    void Stop();
    bool Stopping();

private:
    struct Slot {
        std::string address;
        Phase phase = Phase::HANDSHAKE;
        Clock::time_point since;
        int wake = -1;
        /// False once it is ending, as it has given way or the server stops.
        bool holdsRoom = true;
    };
    struct Newcomer {
        int socket;
        std::string address;
    };

    bool HasRoomFor(const std::string& address) const;
    size_t HeldBy(const std::string& address) const;
    /// Ends a connection that gives way for one from `address`. False when none may.
    bool MakeRoomFor(const std::string& address);
    /// Where the connection is as far as giving way goes, which its socket may tell sooner than its thread.
    static Phase SeenPhase(int socket, const Slot& slot);
    void End(int socket, Slot& slot);
    void Release(Slot& slot);

    const Limits m_limits;
    std::mutex m_mutex;
    std::map<int, Slot> m_slots;
    /// Of the slots that hold room, for each address.
    std::map<std::string, size_t> m_held;
    size_t m_heldInAll = 0;
    std::deque<Newcomer> m_waiting;
    bool m_stopping = false;
};

}  // namespace LocalBackend
