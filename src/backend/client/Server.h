#pragma once

#include <set>
#include <string>

#include "backend/client/ServerCache.h"
#include "backend/client/ServerClock.h"
#include "backend/client/identity/AuthDetails.h"
#include "backend/client/queue/AnswerProcessor.h"
#include "backend/client/queue/RequestQueue.h"
#include "backend/client/storage/DiskCache.h"
#include "backend/client/wire/Environment.h"
#include "engine/scene/assets/Template.h"

namespace TQServer::Server {

/// The backend client: it answers a request from its cache where it can, and otherwise queues, signs and sends it.
class Server : public Engine::Tracked {
public:
    /// What the game supplies.
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        /// Runs before the framework registers its record types, so the game's names win.
        virtual void RegisterServerObjects() = 0;
        virtual Engine::Template GetForceUpgradePopUp() const = 0;
        /// A developer's screen for choosing A/B groups. The client never shows it.
        virtual Engine::Template GetABTestScreen() const = 0;
    };

    Server();

    /// The delegate may be null. It is not needed afterwards, so it may go with its scene.
    void Initialise(IDelegate* delegate);

    /// Returns the queue key. A cached answer is delivered before this returns: to `finished` when it is younger than
    /// `cacheTimeout` milliseconds, and nothing is sent; else to `cache`. The request is dropped without a word when
    /// there is no player yet or requests are frozen, unless its flags say otherwise. What is queued and needs a player
    /// waits while the install has none.
    std::string QueueRequest(Request request, QueueCallbacks callbacks = {}, int64_t cacheTimeout = 0,
                             float responseTimeout = -1);

    void FlushQueue() { m_requestQueue.CheckQueue(); }
    void PauseQueue() { m_requestQueue.SetPaused(true); }
    void UnPauseQueue() { m_requestQueue.SetPaused(false); }
    const RequestQueue& GetRequestQueue() const { return m_requestQueue; }

    /// A pause saves the cache and sends what is waiting. The quit that may follow needs nothing more.
    void DoOnApplicationPause(bool paused);
    void DoOnApplicationQuit() {}

    const AuthDetails& GetAuthPlayer() const { return m_authDetails; }
    bool GetRequestsFrozen() const { return m_authDetails.freezeRequests; }
    bool IsCurrentEnvironmentLive() const { return m_environment.IsLive(); }
    /// Whether this is the first run of this app version, and of any version.
    bool IsNewVersion() const { return m_isNewVersion; }
    bool IsNewInstallation() const { return m_isNewInstallation; }

    int64_t GetUTCOffset() const { return m_clock.Offset(); }
    int64_t GetServerAdjustedEpochTimeMills() const { return m_clock.Now(); }

    ServerCache& GetServerCache() { return m_serverCache; }
    /// Null when the id is not cached, or not as a `T`.
    template <class T = Requests::ServerObjectDocument>
    std::shared_ptr<T> GetObjectFromCache(std::string_view id) const {
        return std::dynamic_pointer_cast<T>(m_serverCache.GetDocument(id));
    }
    template <class T>
    std::shared_ptr<T> CreateServerObject() {
        return m_serverCache.CreateServerObject<T>();
    }
    void RemoveServerObject(const Requests::ServerObjectDocument& document) {
        m_serverCache.RemoveObject(document.objectID);
    }
    void SetCacheItemImportant(std::string_view id, bool important) {
        m_serverCache.SetCacheItemImportant(id, important);
    }
    void ClearCache() { m_serverCache.Clear(); }
    void WriteOutCache(bool threaded = false) { m_diskCache.WriteOutSerializeCache(threaded); }
    void NukeLocalCache() { m_diskCache.NukeLocalCache(); }

private:
    void InitialiseCache();
    /// True when the cached answer was final.
    bool AnswerFromCache(QueueItem& item);
    bool IsFrozen(const Request& request) const { return GetRequestsFrozen() && !request.ignoreFrozenRequestsFlag; }
    void AuthRequest(const RequestQueue::ItemPtr& item);
    void ShowForceUpgrade() const;
    void SaveNewPlayerCreatedAuthDetails(const Response& result);
    /// Restored requests may wait for a player; others are dropped when there is none.
    std::string Enqueue(Request request, QueueCallbacks callbacks, int64_t cacheTimeout, float responseTimeout,
                        bool mayWaitForPlayer);
    /// Whether the request may be sent with the install's identity as it is: it needs no player, or there is one.
    bool MayGoNow(const Request& request) const;
    /// Queues a request from the cache files, which may wait for a player.
    void Restore(Request request);
    /// The install forgets its player. What is queued waits for the next one, and is signed for it when it goes.
    void StartOverAsNewPlayer(std::string_view reason);
    /// True when the refused item is to go again, signed for the next player.
    bool HandleSignatureAnswer(const QueueItem& item, bool accepted);

    Engine::Template m_forceUpgradePopUp;
    Environment m_environment;
    AuthDetails m_authDetails;
    /// The ids of the players given up in this run: the backend's refusals of their signatures are no fault of the
    /// requests.
    std::set<std::string> m_lostPlayers;
    ServerClock m_clock;
    ServerCache m_serverCache;
    RequestQueue m_requestQueue;
    AnswerProcessor m_answers;
    DiskCache m_diskCache;
    bool m_isNewVersion = false;
    bool m_isNewInstallation = false;
    bool m_hasReportedRefusal = false;
};

}  // namespace TQServer::Server
