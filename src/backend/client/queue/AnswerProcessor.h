#pragma once

#include <functional>
#include <memory>

#include "backend/client/wire/HTTP.h"
#include "engine/scene/lifetime/Handle.h"
#include "platform/data/Json.h"

namespace TQServer::Server {

class Environment;
class RequestQueue;
class ServerCache;
class ServerClock;
struct AuthDetails;
struct Envelope;
struct QueueItem;

/// Decides what an answer means for its item, and for the queue as a whole.
class AnswerProcessor : public Engine::Tracked {
public:
    /// What an answer can change.
    struct Client {
        RequestQueue& queue;
        Environment& environment;
        ServerClock& clock;
        AuthDetails& identity;
        ServerCache& cache;
        std::function<void()> demandUpgrade;
        /// The backend has accepted the item's signature, or refused it. True when a refused item is to go again, to be
        /// signed for the player that this install has started over with.
        std::function<bool(const QueueItem&, bool accepted)> heardSignature;
    };

    /// Seconds for which nothing is sent after the backend has said that it is still working.
    static constexpr float PROCESSING_PAUSE = 30;

    explicit AnswerProcessor(Client client) : m_client(std::move(client)) {}

    /// The body is decoded off the main thread, so the item's callers hear of it in a later frame.
    void ProcessResponseRecieved(HTTP::Response response, const std::shared_ptr<QueueItem>& item);

private:
    /// True when the HTTP status alone has settled the matter.
    bool CheckServerKnownErrors(const HTTP::Response& response, QueueItem& item);
    void Deliver(Envelope envelope, QueueItem& item);
    bool ShouldFreezeRequests(const Platform::JsonTable& extraData);

    Client m_client;
};

}  // namespace TQServer::Server
