#pragma once

#include <string>
#include <vector>

#include "backend/client/Request.h"
#include "core/facade/access/server/QueueCallbacks.h"
#include "engine/scene/loop/Routine.h"

namespace TQServer::Server {

enum class QueueStatus { NEW_REQUEST, IN_PROGRESS, CANCELED, TIMEOUT, ERROR, REPEAT, FINISHED, REFRESH };

/// A request in the queue, with everybody who waits for its answer.
struct QueueItem {
    bool IsWaiting() const {
        return status == QueueStatus::NEW_REQUEST || status == QueueStatus::REPEAT || status == QueueStatus::REFRESH;
    }
    bool IsActive() const { return IsWaiting() || status == QueueStatus::IN_PROGRESS; }

    QueueStatus status = QueueStatus::NEW_REQUEST;
    /// The URL; once sent, with its query.
    std::string uri;
    Request request;
    /// Seconds allowed for the answer; no limit unless positive.
    float responseTimeout = 0;
    /// Milliseconds for which a cached answer is final.
    int64_t cacheTimeout = 0;
    int numRetries = 0;
    /// Equal for identical requests. The key in the queue and in the request cache.
    std::string cacheKey;
    std::vector<QueueCallbacks> callbacks;
    Engine::RoutineHandle timeoutRoutine;
};

/// How often an item is sent again unless that is forced.
constexpr int MAX_RETRIES = 2;

/// Has the item sent again at the next check, or ends it with StatusCode::NETWORK_LOSS when its retries are used up.
void RetryQueueItem(QueueItem& item, bool force);
/// Ends the item and tells its callers in the order they joined. An exception from one of them passes.
void QueueItemError(QueueItem& item, const ErrorTable& error, QueueStatus ending = QueueStatus::ERROR);
/// The same for a success, but an exception ends only the callback that threw.
void QueueItemFinished(QueueItem& item, const Response& response);

}  // namespace TQServer::Server
