#include "local_backend/server/ConnectionSlots.h"

#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <ranges>
#include <set>

namespace LocalBackend {
namespace {

/// Those that a newcomer or a stop may end without losing an answer: nothing of their request has been handled.
bool IsReading(ConnectionSlots::Phase phase) {
    using enum ConnectionSlots::Phase;
    return phase == HANDSHAKE || phase == HEAD || phase == BODY || phase == IDLE;
}

/// How readily a connection gives way for a newcomer, the highest first: one between requests, then one slow to send
/// its request, then one slow to read its answer. 0 for one that may not: it is quick, or its request is being handled
/// or its connection closed, whose answer would be lost.
int Readiness(ConnectionSlots::Phase phase, bool slow) {
    using enum ConnectionSlots::Phase;
    if (phase == IDLE) return 3;
    if (!slow) return 0;
    if (IsReading(phase)) return 2;
    return phase == ANSWERING ? 1 : 0;
}

}  // namespace

ConnectionSlots::~ConnectionSlots() {
    for (const Newcomer& newcomer : m_waiting) close(newcomer.socket);
}

void ConnectionSlots::Arrive(int socket, std::string address) {
    const std::scoped_lock lock(m_mutex);
    if (m_stopping) {
        close(socket);
        return;
    }
    m_waiting.push_back({socket, std::move(address)});
    // Each waiting costs only a socket, but those are bounded too: twice as many as may be served at once.
    if (m_waiting.size() <= 2 * m_limits.connections) return;
    std::map<std::string_view, size_t> waitingOf;
    for (const Newcomer& newcomer : m_waiting) ++waitingOf[newcomer.address];
    const size_t most = std::ranges::max(waitingOf | std::views::values);
    // Of addresses that wait as many, the one that came last.
    const auto latest = std::ranges::find_if(m_waiting.rbegin(), m_waiting.rend(), [&](const Newcomer& newcomer) {
        return waitingOf[newcomer.address] == most;
    });
    close(latest->socket);
    m_waiting.erase(std::next(latest).base());
}

std::vector<ConnectionSlots::Admitted> ConnectionSlots::Admit() {
    const std::scoped_lock lock(m_mutex);
    std::vector<Admitted> admitted;
    // Those for whom no room can be made now, whichever of their newcomers asks.
    std::set<std::string> roomless;
    while (!m_stopping) {
        auto next = m_waiting.end();
        for (auto newcomer = m_waiting.begin(); newcomer != m_waiting.end(); ++newcomer) {
            if (roomless.contains(newcomer->address)) continue;
            if (next == m_waiting.end() || HeldBy(newcomer->address) < HeldBy(next->address)) next = newcomer;
        }
        if (next == m_waiting.end()) break;
        // Before any connection gives way, so that none does for a newcomer who cannot come in.
        const int wake = eventfd(0, EFD_CLOEXEC);
        // Out of files: those that end make room.
        if (wake < 0) break;
        if (!HasRoomFor(next->address) && !MakeRoomFor(next->address)) {
            close(wake);
            roomless.insert(next->address);
            continue;
        }
        ++m_held[next->address];
        ++m_heldInAll;
        m_slots[next->socket] = {next->address, Phase::HANDSHAKE, Clock::now(), wake};
        admitted.push_back({next->socket, wake});
        m_waiting.erase(next);
    }
    return admitted;
}

bool ConnectionSlots::AnyWaiting() {
    const std::scoped_lock lock(m_mutex);
    return !m_waiting.empty();
}

bool ConnectionSlots::HasRoomFor(const std::string& address) const {
    return m_heldInAll < m_limits.connections && HeldBy(address) < m_limits.perAddress;
}

size_t ConnectionSlots::HeldBy(const std::string& address) const {
    const auto held = m_held.find(address);
    return held == m_held.end() ? 0 : held->second;
}

bool ConnectionSlots::MakeRoomFor(const std::string& address) {
    // An address at its share makes room only among its own.
    const bool ownOnly = HeldBy(address) >= m_limits.perAddress;
    const auto now = Clock::now();
    Slot* chosen = nullptr;
    int chosenSocket = -1;
    int chosenReadiness = 0;
    for (auto& [socket, slot] : m_slots) {
        if (!slot.holdsRoom || (ownOnly && slot.address != address)) continue;
        const Phase phase = SeenPhase(socket, slot);
        // A head that has only reached the socket has just begun, however long the connection was between requests.
        const bool slow = phase == slot.phase && now - slot.since > m_limits.grace;
        const int readiness = Readiness(phase, slow);
        // Of those as ready, the one that has been where it is the longest.
        if (readiness > chosenReadiness ||
            (readiness > 0 && readiness == chosenReadiness && slot.since < chosen->since)) {
            chosen = &slot;
            chosenSocket = socket;
            chosenReadiness = readiness;
        }
    }
    if (!chosen) return false;
    End(chosenSocket, *chosen);
    return true;
}

ConnectionSlots::Phase ConnectionSlots::SeenPhase(int socket, const Slot& slot) {
    // Bytes that have come since the last answer are the next request's head, although its thread may not have woken
    // to them yet.
    int waiting = 0;
    if (slot.phase == Phase::IDLE && ioctl(socket, FIONREAD, &waiting) == 0 && waiting > 0) return Phase::HEAD;
    return slot.phase;
}

void ConnectionSlots::End(int socket, Slot& slot) {
    eventfd_write(slot.wake, 1);
    // One slow to read its answer waits to write, which no wake ends, and would not read the rest of its answer.
    if (slot.phase == Phase::ANSWERING) shutdown(socket, SHUT_RDWR);
    Release(slot);
}

void ConnectionSlots::Release(Slot& slot) {
    slot.holdsRoom = false;
    --m_held[slot.address];
    --m_heldInAll;
    if (m_held[slot.address] == 0) m_held.erase(slot.address);
}

bool ConnectionSlots::Enter(int socket, Phase phase) {
    const std::scoped_lock lock(m_mutex);
    Slot& slot = m_slots.at(socket);
    if (phase != Phase::CLOSING && (!slot.holdsRoom || (m_stopping && IsReading(phase)))) return false;
    // A phase that goes on, such as a head that has begun to come in, keeps its beginning.
    if (slot.phase != phase) slot.since = Clock::now();
    slot.phase = phase;
    return true;
}

void ConnectionSlots::Leave(int socket) {
    const std::scoped_lock lock(m_mutex);
    const auto slot = m_slots.find(socket);
    if (slot == m_slots.end()) return;
    if (slot->second.holdsRoom) Release(slot->second);
    close(slot->second.wake);
    m_slots.erase(slot);
}

void ConnectionSlots::Stop() {
    const std::scoped_lock lock(m_mutex);
    m_stopping = true;
    for (const Newcomer& newcomer : m_waiting) close(newcomer.socket);
    m_waiting.clear();
    for (auto& [socket, slot] : m_slots) {
        if (slot.holdsRoom && IsReading(slot.phase)) End(socket, slot);
    }
}

bool ConnectionSlots::Stopping() {
    const std::scoped_lock lock(m_mutex);
    return m_stopping;
}

}  // namespace LocalBackend
