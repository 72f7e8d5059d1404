#include "backend/client/QueueItem.h"

#include "backend/client/wire/StatusCodes.h"
#include "engine/scene/lifetime/Callback.h"

namespace TQServer::Server {
namespace {

/// The callers are taken off the item: each hears of one ending only, whatever its callback does to the queue.
std::vector<QueueCallbacks> End(QueueItem& item, QueueStatus ending) {
    item.status = ending;
    return std::exchange(item.callbacks, {});
}

}  // namespace

void RetryQueueItem(QueueItem& item, bool force) {
    if (!force && item.numRetries >= MAX_RETRIES) {
        return QueueItemError(item, MakeError(NETWORK_LOSS, "Max retries exceeded"));
    }
    item.status = QueueStatus::REPEAT;
    ++item.numRetries;
}

void QueueItemError(QueueItem& item, const ErrorTable& error, QueueStatus ending) {
    for (const QueueCallbacks& caller : End(item, ending)) {
        if (caller.error) caller.error(error);
    }
}

void QueueItemFinished(QueueItem& item, const Response& response) {
    for (const QueueCallbacks& caller : End(item, QueueStatus::FINISHED)) {
        if (caller.finished) Engine::Guarded("a request's finished callback", [&] { caller.finished(response); });
    }
}

}  // namespace TQServer::Server
