#include "local_backend/server/ConnectionSlots.h"

#include <gmock/gmock.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace LocalBackend {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using Clock = ConnectionSlots::Clock;
using Phase = ConnectionSlots::Phase;

/// A connection: the socket that the slots know it by, and the other end of its pair, which plays the client.
struct Peer {
    int socket = -1;
    int client = -1;
};

/// Slots over socket pairs, holding every file descriptor until the end: the slots close the sockets of newcomers that
/// they drop, and the wakes of those that leave; this closes the rest.
class Connections {
public:
    explicit Connections(const ConnectionSlots::Limits& limits) : m_slots(limits) {}
    ~Connections() {
        for (const auto& [socket, wake] : m_wakes) {
            m_slots.Leave(socket);
            close(socket);
        }
        for (const int socket : m_unarrived) close(socket);
        for (const int client : m_clients) close(client);
    }
    Connections(const Connections&) = delete;
    Connections& operator=(const Connections&) = delete;

    /// A socket pair that has not yet arrived.
    Peer Pair() {
        int ends[2];
        EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
        m_unarrived.insert(ends[0]);
        m_clients.push_back(ends[1]);
        return {ends[0], ends[1]};
    }
    void Arrive(const Peer& peer, const std::string& address) {
        m_unarrived.erase(peer.socket);
        m_slots.Arrive(peer.socket, address);
    }
    Peer Connect(const std::string& address) {
        const Peer peer = Pair();
        Arrive(peer, address);
        return peer;
    }

    /// The sockets let in, in the order they were.
    std::vector<int> AdmitAll() {
        std::vector<int> sockets;
        for (const auto [socket, wake] : m_slots.Admit()) {
            m_wakes[socket] = wake;
            sockets.push_back(socket);
        }
        AfterTheClockMoves();
        return sockets;
    }
    /// Lets `peer` in at once, in a slot of its own, and has it enter `phase`.
    void Hold(const Peer& peer, const std::string& address, Phase phase) {
        Arrive(peer, address);
        EXPECT_THAT(AdmitAll(), ElementsAre(peer.socket)) << "found no room";
        Enter(peer, phase);
    }
    Peer Hold(const std::string& address, Phase phase) {
        const Peer peer = Pair();
        Hold(peer, address, phase);
        return peer;
    }

    bool Enter(const Peer& peer, Phase phase) {
        const bool entered = m_slots.Enter(peer.socket, phase);
        AfterTheClockMoves();
        return entered;
    }
    void Leave(const Peer& peer) {
        m_slots.Leave(peer.socket);
        close(peer.socket);
        m_wakes.erase(peer.socket);
    }

    bool Woken(const Peer& peer) const {
        pollfd wake{.fd = m_wakes.at(peer.socket), .events = POLLIN};
        return poll(&wake, 1, 0) == 1;
    }
    /// Whether the slots closed the socket of a newcomer they dropped, or cut off a connection.
    static bool HungUp(const Peer& peer) {
        char byte = 0;
        return recv(peer.client, &byte, 1, MSG_DONTWAIT) == 0;
    }

    ConnectionSlots& Slots() { return m_slots; }

private:
    /// So that each phase is entered after the last, and a grace of 0 is past, whatever the clock's resolution.
    static void AfterTheClockMoves() {
        const auto now = Clock::now();
        while (Clock::now() == now) {
        }
    }

    ConnectionSlots m_slots;
    std::map<int, int> m_wakes;
    std::set<int> m_unarrived;
    std::vector<int> m_clients;
};

/// A connection held in a phase, and whether the next request has reached its socket.
struct Held {
    Phase phase;
    bool nextRequestCame = false;
};

/// Which of those held, which entered their phases in that order and fill every slot, gives way to a newcomer from
/// another address; none when the newcomer waits.
std::optional<size_t> GivesWay(Clock::duration grace, const std::vector<Held>& held) {
    Connections connections({.connections = held.size(), .perAddress = held.size(), .grace = grace});
    // The longest held gets the highest socket, so that the time, not the order in which slots are kept, decides.
    std::vector<Peer> peers(held.size());
    for (auto peer = peers.rbegin(); peer != peers.rend(); ++peer) *peer = connections.Pair();
    for (size_t i = 0; i < held.size(); ++i) {
        connections.Hold(peers[i], "10.0.0.1", held[i].phase);
        if (held[i].nextRequestCame) {
            EXPECT_EQ(send(peers[i].client, "G", 1, MSG_NOSIGNAL), 1);
        }
    }
    const Peer newcomer = connections.Connect("10.0.0.2");
    const auto admitted = connections.AdmitAll();
    std::vector<size_t> woken;
    for (size_t i = 0; i < held.size(); ++i) {
        if (connections.Woken(peers[i])) woken.push_back(i);
    }
    if (woken.empty()) {
        EXPECT_TRUE(connections.Slots().AnyWaiting());
        EXPECT_THAT(admitted, IsEmpty());
        return std::nullopt;
    }
    EXPECT_EQ(woken.size(), 1u) << "more than one gave way";
    // Only one slow to read its answer is cut off, as no wake reaches it while it waits to write.
    EXPECT_EQ(Connections::HungUp(peers[woken.front()]), held[woken.front()].phase == Phase::ANSWERING);
    EXPECT_THAT(admitted, ElementsAre(newcomer.socket));
    return woken.front();
}

/// A case for GivesWay, with the place in `held` of the one that gives way.
struct GivingWay {
    const char* name;
    Clock::duration grace;
    std::vector<Held> held;
    std::optional<size_t> givesWay;
};

void ExpectGivingWay(const std::vector<GivingWay>& cases) {
    for (const auto& [name, grace, held, givesWay] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(GivesWay(grace, held), givesWay);
    }
}

TEST(ConnectionSlotsTest, OneBetweenRequestsGivesWayFirstThenSlowSendersThenSlowReaders) {
    using enum Phase;
    ExpectGivingWay({
        {"between requests, however lately", 10min, {{HANDSHAKE}, {HEAD}, {BODY}, {ANSWERING}, {IDLE}}, 4},
        {"none within their time", 10min, {{HANDSHAKE}, {HEAD}, {BODY}, {ANSWERING}}, std::nullopt},
        {"between requests before those slow for longer", 0s, {{HEAD}, {ANSWERING}, {IDLE}}, 2},
        {"a slow head before a reader slow for longer", 0s, {{ANSWERING}, {HEAD}}, 1},
        {"a slow body before a reader slow for longer", 0s, {{ANSWERING}, {BODY}}, 1},
        {"a slow handshake before a reader slow for longer", 0s, {{ANSWERING}, {HANDSHAKE}}, 1},
        {"of those between requests, the longest so", 0s, {{IDLE}, {IDLE}, {IDLE}}, 0},
        {"of slow senders, whatever they send, the longest so", 0s, {{BODY}, {HANDSHAKE}, {HEAD}}, 0},
        {"of slow readers, the longest so", 0s, {{ANSWERING}, {ANSWERING}}, 0},
    });
}

TEST(ConnectionSlotsTest, OneBeingHandledOrClosedNeverGivesWay) {
    using enum Phase;
    ExpectGivingWay({
        {"being handled", 0s, {{HANDLING}}, std::nullopt},
        {"being closed", 0s, {{CLOSING}}, std::nullopt},
        {"a slow reader, not those before it", 0s, {{HANDLING}, {CLOSING}, {ANSWERING}}, 2},
    });
}

TEST(ConnectionSlotsTest, OneBetweenRequestsWhoseNextHasComeHasJustBegunIt) {
    using enum Phase;
    ExpectGivingWay({
        {"within its time", 10min, {{IDLE, true}}, std::nullopt},
        {"within its time, before one truly between requests", 10min, {{IDLE, true}, {IDLE}}, 1},
        // However long it was between requests, its head is new.
        {"past its time", 0s, {{IDLE, true}}, std::nullopt},
        {"past its time, after one truly between requests", 0s, {{IDLE, true}, {IDLE}}, 1},
        {"past its time, beside a slow reader", 0s, {{IDLE, true}, {ANSWERING}}, 1},
        {"past its time, beside a slow head", 0s, {{HEAD}, {IDLE, true}}, 0},
    });
}

TEST(ConnectionSlotsTest, AnAddressAtItsShareMakesRoomOnlyAmongItsOwn) {
    using enum Phase;
    struct Case {
        const char* name;
        size_t connections;
        Phase ownReady;
        const char* newcomer;
        bool admitted;
        /// The other address's connection, there the longest, and the address's own.
        bool otherGivesWay;
        bool ownGivesWay;
    };
    const Case cases[] = {
        {"its own between requests", 3, IDLE, "a", true, false, true},
        {"its own slow reader, though the other's is between requests", 3, ANSWERING, "a", true, false, true},
        {"none of its own may", 3, HANDLING, "a", false, false, false},
        {"none of its own may, though there is room", 4, HANDLING, "a", false, false, false},
        {"another's newcomer takes the most ready of all", 3, IDLE, "c", true, true, false},
        {"another's newcomer takes the room there is", 4, IDLE, "c", true, false, false},
    };
    for (const auto& [name, limit, ownReady, from, admitted, otherGivesWay, ownGivesWay] : cases) {
        SCOPED_TRACE(name);
        Connections connections({.connections = limit, .perAddress = 2, .grace = 0s});
        const Peer other = connections.Hold("b", IDLE);
        const Peer own = connections.Hold("a", ownReady);
        connections.Hold("a", HANDLING);
        const Peer newcomer = connections.Connect(from);
        EXPECT_EQ(connections.AdmitAll(), admitted ? std::vector{newcomer.socket} : std::vector<int>{});
        EXPECT_EQ(connections.Woken(other), otherGivesWay);
        EXPECT_EQ(connections.Woken(own), ownGivesWay);
    }
}

TEST(ConnectionSlotsTest, WhenTooManyWaitTheAddressWithTheMostGivesUpItsLatest) {
    struct Case {
        const char* name;
        /// An address for each newcomer, in the order they come, and for each whether it is dropped.
        std::string addresses;
        std::string dropped;
    };
    const Case cases[] = {
        {"twice as many as may be served", "abbc", "...."},
        {"one more, from the address with the most", "babcb", "....x"},
        {"one more, from an address with one", "bbacd", ".x..."},
        {"one address floods", "cbbbbbba", "...xxxx."},
        // Of addresses that wait as many, the one that came last.
        {"one more, of two as busy", "aazzb", "...x."},
        {"one more, each from an address of its own", "abcde", "....x"},
    };
    for (const auto& [name, addresses, dropped] : cases) {
        SCOPED_TRACE(name);
        Connections connections({.connections = 2, .perAddress = 2, .grace = 10min});
        std::vector<Peer> newcomers;
        for (const char address : addresses) newcomers.push_back(connections.Connect(std::string(1, address)));
        std::string hungUp;
        for (const Peer& newcomer : newcomers) hungUp += Connections::HungUp(newcomer) ? 'x' : '.';
        EXPECT_EQ(hungUp, dropped);
    }
}

TEST(ConnectionSlotsTest, LetsInFirstThoseOfAddressesHoldingFewerAndOfAnAddressInTheOrderTheyCame) {
    Connections connections({.connections = 10, .perAddress = 10, .grace = 10min});
    for (const char* address : {"a", "a", "b"}) connections.Hold(address, Phase::HANDLING);
    std::map<int, std::string> names;
    for (const char* name : {"a3", "b2", "c1", "c2", "b3"}) {
        names[connections.Connect(std::string(1, name[0])).socket] = name;
    }
    std::vector<std::string> order;
    for (const int socket : connections.AdmitAll()) order.push_back(names.at(socket));
    EXPECT_THAT(order, ElementsAre("c1", "b2", "c2", "a3", "b3"));
}

TEST(ConnectionSlotsTest, StopClosesThoseWaitingAndWakesThoseNotAnswering) {
    using enum Phase;
    Connections connections({.connections = 8, .perAddress = 8, .grace = 10min});
    const Peer gaveWay = connections.Hold("a", IDLE);
    struct Case {
        Phase phase;
        bool woken;
    };
    const Case cases[] = {{HANDSHAKE, true}, {HEAD, true},       {BODY, true},    {IDLE, true},
                          {HANDLING, false}, {ANSWERING, false}, {CLOSING, false}};
    std::vector<Peer> held;
    for (const Case& c : cases) held.push_back(connections.Hold("a", c.phase));
    const Peer newcomer = connections.Connect("b");
    ASSERT_THAT(connections.AdmitAll(), ElementsAre(newcomer.socket));
    ASSERT_TRUE(connections.Woken(gaveWay));
    // Come, but not yet let in.
    const Peer waiting[] = {connections.Connect("b"), connections.Connect("c")};

    connections.Slots().Stop();
    for (const Peer& peer : waiting) EXPECT_TRUE(Connections::HungUp(peer));
    EXPECT_TRUE(connections.Woken(newcomer));
    for (size_t i = 0; i < held.size(); ++i) EXPECT_EQ(connections.Woken(held[i]), cases[i].woken) << i;
    const Peer late = connections.Connect("d");
    EXPECT_TRUE(Connections::HungUp(late));
    EXPECT_FALSE(connections.Slots().AnyWaiting());
    EXPECT_THAT(connections.AdmitAll(), IsEmpty());

    const Peer& handled = held[4];
    const Peer& answering = held[5];
    for (const Phase reading : {HANDSHAKE, HEAD, BODY, IDLE}) {
        EXPECT_FALSE(connections.Enter(handled, reading));
        EXPECT_FALSE(connections.Enter(answering, reading));
    }
    EXPECT_TRUE(connections.Enter(handled, ANSWERING));
    for (const Peer& peer : held) EXPECT_TRUE(connections.Enter(peer, CLOSING));
    EXPECT_TRUE(connections.Enter(gaveWay, CLOSING));
    EXPECT_TRUE(connections.Enter(newcomer, CLOSING));
}

TEST(ConnectionSlotsTest, OneThatGaveWayMayOnlyCloseAndItsRoomIsFreeAtOnce) {
    using enum Phase;
    Connections connections({.connections = 1, .perAddress = 1, .grace = 10min});
    const Peer idle = connections.Hold("a", IDLE);
    const Peer newcomer = connections.Connect("b");
    EXPECT_THAT(connections.AdmitAll(), ElementsAre(newcomer.socket));
    EXPECT_TRUE(connections.Woken(idle));
    for (const Phase phase : {HANDSHAKE, HEAD, BODY, HANDLING, ANSWERING, IDLE}) {
        EXPECT_FALSE(connections.Enter(idle, phase)) << static_cast<int>(phase);
    }
    EXPECT_TRUE(connections.Enter(idle, CLOSING));
    EXPECT_FALSE(connections.Woken(newcomer));

    // Its room is given once: not again when it leaves.
    connections.Leave(idle);
    const Peer next = connections.Connect("c");
    EXPECT_THAT(connections.AdmitAll(), IsEmpty());
    connections.Leave(newcomer);
    EXPECT_THAT(connections.AdmitAll(), ElementsAre(next.socket));
}

}  // namespace
}  // namespace LocalBackend
