#include "backend/client/queue/AnswerProcessor.h"

#include "backend/client/ServerClock.h"
#include "backend/client/identity/AuthDetails.h"
#include "backend/client/queue/RequestQueue.h"
#include "backend/client/wire/Envelope.h"
#include "backend/client/wire/Environment.h"
#include "backend/client/wire/Members.h"
#include "backend/objects/ResponseObjectHandler.h"
#include "engine/scene/lifetime/Callback.h"
#include "platform/diagnostics/Log.h"
#include "platform/threads/Workers.h"

namespace TQServer::Server {

void AnswerProcessor::ProcessResponseRecieved(HTTP::Response response, const std::shared_ptr<QueueItem>& item) {
    item->timeoutRoutine.Stop();
    if (m_client.queue.IsPaused()) return RetryQueueItem(*item, true);
    if (CheckServerKnownErrors(response, *item)) return;

    // Should decoding itself fail, the item still ends.
    auto envelope = std::make_shared<Envelope>(Envelope{.error = MakeError(NO_CODE_RETURNED, "Unreadable response")});
    Engine::State<Platform::Workers>().Run(
        [envelope, response = std::move(response)] { *envelope = Envelope::Open(response); },
        Engine::Bind(this, [this, envelope, item] {
            Engine::Guarded("a backend answer", [&] { Deliver(std::move(*envelope), *item); });
        }));
}

bool AnswerProcessor::CheckServerKnownErrors(const HTTP::Response& response, QueueItem& item) {
    using Platform::StatusCode;
    const auto status = static_cast<StatusCode>(response.status);
    switch (status) {
        case StatusCode::NOTHING:
            if (!response.Text.empty()) return false;
            break;
        case StatusCode::PROCESSING: m_client.queue.PauseFor(PROCESSING_PAUSE); break;
        case StatusCode::LIVE_REDIRECT_ERROR: m_client.environment.StepDown(); break;
        case StatusCode::MAINTENANCE_ERROR:
        case StatusCode::SOFT_SERVER_MAINTENANCE: m_client.queue.SetPaused(true); break;
        case StatusCode::LOCKED:
        case StatusCode::VERSION_ERROR:
            // Asking again cannot help, so the item stays as it is.
            m_client.queue.SetPaused(true);
            if (status == StatusCode::VERSION_ERROR) m_client.demandUpgrade();
            return true;
        default: return false;
    }
    RetryQueueItem(item, true);
    return true;
}

void AnswerProcessor::Deliver(Envelope envelope, QueueItem& item) {
    if (envelope.serverTime) m_client.clock.Set(*envelope.serverTime);
    if (envelope.error) {
        const bool refused = ErrorCode(*envelope.error) == Platform::Code(UNAUTHORIZED);
        if (refused && m_client.heardSignature(item, false)) return RetryQueueItem(item, true);
        return QueueItemError(item, *envelope.error);
    }

    const Request& request = item.request;
    const auto& extraData = MemberOrEmpty<Platform::JsonTable>(envelope.resources, "extra_data");
    if (ShouldFreezeRequests(extraData) && !request.ignoreFrozenRequestsFlag) {
        item.status = QueueStatus::FINISHED;
        return;
    }

    Response response;
    try {
        response = m_client.cache.CreateObjectHandler(std::move(envelope.resources), item);
        if (request.hitCacheSearch && request.hitCacheSearch->includeInServerResponse) {
            response->SearchCache(&*request.hitCacheSearch, request.helperCacheSearch);
        }
    } catch (const std::exception& error) {
        Platform::Log::Warning("The answer to \"{}\" cannot be read: {}", request.endpoint, error.what());
        return QueueItemError(item, MakeError(NO_CODE_RETURNED, error.what()));
    }
    if (!m_client.identity.playerAccepted) m_client.heardSignature(item, true);
    QueueItemFinished(item, response);
}

bool AnswerProcessor::ShouldFreezeRequests(const Platform::JsonTable& extraData) {
    return m_client.identity.freezeRequests = extraData.Contains("freeze_requests");
}

}  // namespace TQServer::Server
