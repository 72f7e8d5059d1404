#pragma once

#include <deque>

#include "backend/client/Server.h"
#include "support/AppTest.h"

namespace Testing {

/// The backend client alone, for an install that has its player. The test plays the backend.
class ClientTest : public AppTest {
protected:
    using Request = TQServer::Server::Request;
    using Events = std::vector<std::string>;

    static constexpr auto PLAYER_ID = "player 1/a";
    static constexpr auto SIGNING_KEY = "the-signing-key";

    ClientTest();

    void StartClient();
    /// Pauses, which saves, ends the app and starts again.
    void RestartClient();
    static TQServer::Server::Server& Client() { return Engine::State<TQServer::Server::Server>(); }

    /// What the caller hears goes to `m_heard`: "name finished 2" with the number of hits, "name cache 2", or
    /// "name error -1".
    void Queue(Request request, const std::string& name = "a", int64_t cacheTimeout = 0, float responseTimeout = -1);
    Events TakeHeard() { return std::exchange(m_heard, {}); }

    void RunQueueCheck() { RunFor(0.55s); }
    /// Answers the oldest request that has had no answer, and lets the client digest it.
    void Answer(int status, std::string body);
    /// An envelope around the inner text.
    static std::string Wrapped(const std::string& inner);
    static std::string Success(const std::string& resources = "{}");
    /// A success with one level, "l1".
    static std::string LevelAnswer(const std::string& scene, int updatedOn);
    /// The scene of that level in the cache; empty when it is not there.
    static std::string CachedScene(std::string_view id = "l1");

    /// The members of the payload, wherever it travelled.
    static Platform::JsonTable Payload(const Platform::HttpRequest& request);
    static bool IsSigned(const Platform::HttpRequest& request) { return IsSignedWith(request, SIGNING_KEY); }
    static bool IsSignedWith(const Platform::HttpRequest& request, std::string_view key);

    Events m_heard;
    std::deque<Platform::HttpCallback> m_unanswered;
};

}  // namespace Testing
