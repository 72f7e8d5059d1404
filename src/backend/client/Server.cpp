/*
 * Takes calls for the backend, answers them from the cache where it can and sends the others
 * through a queue. `QueueRequest` and `Restore` both lead to `Enqueue`, which tries the cache
 * first. The queue passes an item to `AuthRequest` to be sent, and its answer goes to `m_answers`,
 * which can call back here about the signature or a forced upgrade. These steps share
 * `m_authDetails`, so a change of player also affects requests that still wait. `Initialise` loads
 * those details and starts the queue.
 */
#include "backend/client/Server.h"

#include "backend/client/PopupForceUpgrade.h"
#include "backend/client/ServerEvents.h"
#include "backend/client/storage/JsonCache.h"
#include "backend/client/wire/Signing.h"
#include "backend/objects/ResponseObjectHandler.h"
#include "backend/requests/RecordTypes.h"
#include "backend/requests/player/PlayersRequest.h"
#include "core/utils/Application.h"
#include "engine/scene/lifetime/Callback.h"
#include "platform/diagnostics/Log.h"
#include "platform/storage/Preferences.h"

namespace TQServer::Server {

// The parts call back through lambdas that hold `this`, so the object must stay at one address for
// as long as they are in use.
Server::Server()
    : m_serverCache([this] { return m_clock.Now(); }),
      m_requestQueue([this](const RequestQueue::ItemPtr& item) { AuthRequest(item); },
                     [this](const QueueItem& item) { return MayGoNow(item.request); }),
      m_answers({m_requestQueue, m_environment, m_clock, m_authDetails, m_serverCache, [this] { ShowForceUpgrade(); },
                 [this](const QueueItem& item, bool accepted) { return HandleSignatureAnswer(item, accepted); }}),
      m_diskCache(m_serverCache, m_requestQueue, m_authDetails,
                  [this](Request request) { Restore(std::move(request)); }) {}

void Server::Initialise(IDelegate* delegate) {
    m_environment.Load();
    m_authDetails.LoadFromPlayerPreferences();
    if (m_authDetails.authInstallId.empty()) m_authDetails.NewInstall();

    if (delegate) {
        delegate->RegisterServerObjects();
        m_forceUpgradePopUp = delegate->GetForceUpgradePopUp();
    }
    Requests::RegisterRecordTypes();

    m_requestQueue.StartQueue();
    // Loaded while the old player is still stored, since `Restore` credits unnamed signatures to
    // that player. Starting over comes only afterwards.
    InitialiseCache();
    // Unsigned, every request but the one that creates a player would be refused. The restored ones are signed for
    // the next player when they go.
    if (m_authDetails.HasPlayer() && m_authDetails.authCreationKey.empty()) {
        StartOverAsNewPlayer("The signing key is missing");
    }
    Requests::PlayersRequest::SetNewUserCreatedServerCallback(
        Engine::Bind(this, &Server::SaveNewPlayerCreatedAuthDetails));
}

void Server::InitialiseCache() {
    const std::string version = TQCore::Utils::Application::GetApplicationVersion();
    const std::string previous = m_authDetails.authGameEditionVersion;
    if (previous == version) return m_diskCache.LoadCache();

    m_isNewVersion = true;
    m_isNewInstallation = previous.empty();
    constexpr std::string_view INSTALLED_ON = "installed_on_version_key";
    auto& preferences = Engine::State<Platform::Preferences>();
    // With nothing stored and version 1.4 running, this records 1.4. With 1.3 stored and no key
    // yet, it records 1.3, and later updates leave that alone.
    if (m_isNewInstallation || !preferences.HasKey(INSTALLED_ON)) {
        preferences.SetString(INSTALLED_ON, m_isNewInstallation ? version : previous);
    }

    // What the player owns must outlast an update.
    m_diskCache.CleanAndLoadCache({"base_inventory", "bank"}, ShippedUpdatesAfter(previous));
    // Stored only after the cleaning, so if that throws, the next start still sees the old version
    // and cleans again.
    m_authDetails.authGameEditionVersion = version;
    m_authDetails.SaveToPlayerPreferences();
}

std::string Server::QueueRequest(Request request, QueueCallbacks callbacks, int64_t cacheTimeout,
                                 float responseTimeout) {
    return Enqueue(std::move(request), std::move(callbacks), cacheTimeout, responseTimeout, false);
}

std::string Server::Enqueue(Request request, QueueCallbacks callbacks, int64_t cacheTimeout, float responseTimeout,
                            bool mayWaitForPlayer) {
    request.utcOffset = m_clock.Offset();
    // Worked out, like the URL and the key, before `request` is moved into the item.
    const bool mayQueue = mayWaitForPlayer || MayGoNow(request);
    const std::string uri = CreateAuthURLPrefix(m_environment.BaseUrl(), request);
    std::string key = CreateQueueKey(uri, request.requestData);
    QueueItem item{.uri = uri,
                   .request = std::move(request),
                   .responseTimeout = responseTimeout,
                   .cacheTimeout = cacheTimeout,
                   .cacheKey = key,
                   .callbacks = {std::move(callbacks)}};
    // The cache is tried even for a request that may not be queued. The key is returned in every
    // case, so it does not prove that anything was queued.
    if (!AnswerFromCache(item) && mayQueue && !IsFrozen(item.request)) m_requestQueue.Add(std::move(item));
    return key;
}

void Server::Restore(Request request) {
    // Older cache files do not say who signed, but they only ever held the stored player's signatures.
    if (!request.requestHash.empty() && request.signedBy.empty()) request.signedBy = m_authDetails.authPlayerId;
    // A cache timeout of 0 makes no answer fresh, as an age of 0 is not below 0, so unless frozen
    // the request is sent again. The -1 means no time limit, and `true` lets it wait in the queue
    // for a player.
    Enqueue(std::move(request), {}, 0, -1, true);
}

bool Server::AnswerFromCache(QueueItem& item) {
    // Requests that cannot be encoded all have the empty key, and must not get one another's answers.
    const Response cached = item.cacheKey.empty() ? nullptr : m_serverCache.GetCachedObjectHandler(item);
    if (!cached) return false;
    const int64_t made = item.request.cachedTimestamp = cached->GetCreationTime();
    cached->SetWriteToDisk(item.request.cacheToDisk);

    // An answer from the future was made by a clock that has been put back since: its age is unknown.
    const int64_t now = m_clock.Now();
    // With a timeout of 60000, an answer made at 100000 is fresh at 159999 and stale at 160000. A
    // frozen request takes an answer of any age, as it would not be queued.
    const bool fresh = IsFrozen(item.request) || (made >= 0 && made <= now && now - made < item.cacheTimeout);
    const QueueCallbacks& caller = item.callbacks.front();
    // This runs before `QueueRequest` has returned the key, and an exception from it reaches the
    // caller. The cache callback is guarded instead, so that the request is still queued after it.
    if (fresh && caller.finished) caller.finished(cached);
    if (!fresh && caller.cache) Engine::Guarded("a request's cache callback", [&] { caller.cache(cached); });
    return fresh;
}

void Server::AuthRequest(const RequestQueue::ItemPtr& item) {
    CreateHttpRequest(*item, m_environment.BaseUrl(), m_authDetails)
        .Send(Engine::Bind(this, [this, item](HTTP::Response response) {
            m_answers.ProcessResponseRecieved(std::move(response), item);
        }));
}

void Server::DoOnApplicationPause(bool paused) {
    if (!paused) return;
    WriteOutCache();
    FlushQueue();
}

void Server::ShowForceUpgrade() const {
    if (m_forceUpgradePopUp) UI::PopupForceUpgrade::ShowPopup<UI::PopupForceUpgrade>(m_forceUpgradePopUp);
}

void Server::SaveNewPlayerCreatedAuthDetails(const Response& result) {
    m_authDetails.SaveAuth(*result);
}

// Asked when a request comes in and again by the queue, which is how a restored request waits
// until there is a player.
bool Server::MayGoNow(const Request& request) const {
    return request.forceDoRequest || m_authDetails.HasPlayer();
}

void Server::StartOverAsNewPlayer(std::string_view reason) {
    Platform::Log::Warning("{}: this install starts over with a new player", reason);
    // Noted before the player is forgotten, so that late answers to the old signatures can still
    // be recognised.
    if (m_authDetails.HasPlayer()) m_lostPlayers.insert(m_authDetails.authPlayerId);
    m_authDetails.ForgetPlayer();
}

// Returns true only for a refusal that is not the request's fault. If two requests signed by
// player A are refused after A was once accepted, the first starts over and the second finds A
// among the lost players, so the player is replaced only once.
bool Server::HandleSignatureAnswer(const QueueItem& item, bool accepted) {
    const std::string& signer = item.request.signedBy;
    // A refusal of the signature of a player given up since is no fault of the request. An answer to anything but the
    // stored player's own signature says nothing about that player.
    if (m_lostPlayers.contains(signer)) return !accepted;
    if (signer.empty() || signer != m_authDetails.authPlayerId) return false;
    if (accepted) {
        m_authDetails.playerAccepted = true;
        m_authDetails.SaveToPlayerPreferences();
        return false;
    }
    // Without this condition, a backend that refuses every signature would drive the install
    // through one new player after another.
    if (m_authDetails.playerAccepted) {
        StartOverAsNewPlayer("The backend does not know this install's player");
        Events::ServerEvents::SendPlayerLostEvent();
        return true;
    }
    if (!std::exchange(m_hasReportedRefusal, true)) {
        Platform::Log::Warning("The backend refuses the player that it created for this install");
    }
    return false;
}

}  // namespace TQServer::Server
