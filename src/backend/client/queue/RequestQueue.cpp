#include "backend/client/queue/RequestQueue.h"

#include <algorithm>

#include "backend/client/wire/StatusCodes.h"
#include "core/scene/CoroutineHelper.h"
#include "engine/scene/lifetime/Callback.h"
#include "platform/device/Device.h"

namespace TQServer::Server {
namespace {

Engine::RoutineHandle AfterRealSeconds(float seconds, Engine::Action action) {
    return TQCore::Utils::CoroutineHelper::Run(
        Engine::After(Engine::WaitForSecondsRealtime(seconds), std::move(action)));
}

void StartTimeout(const RequestQueue::ItemPtr& item) {
    item->timeoutRoutine = AfterRealSeconds(item->responseTimeout, [item] {
        QueueItemError(*item, MakeError(REQUEST_TIMEOUT, "Max specified timeout reached"), QueueStatus::TIMEOUT);
    });
}

}  // namespace

void RequestQueue::StartQueue() {
    TQCore::Utils::CoroutineHelper::Run(Tick(this));
}

Engine::Routine RequestQueue::Tick(Engine::Handle<RequestQueue> queue) {
    while (true) {
        co_await Engine::WaitForSecondsRealtime(QUEUE_REFRESH_TIME);
        if (!queue) co_return;
        queue->CheckQueue();
    }
}

void RequestQueue::Add(QueueItem item) {
    const auto same = std::ranges::find(m_items, item.cacheKey, &QueueItem::cacheKey);
    if (same == m_items.end()) {
        m_items.push_back(std::make_shared<QueueItem>(std::move(item)));
    } else if ((*same)->IsActive()) {
        std::ranges::move(item.callbacks, std::back_inserter((*same)->callbacks));
    } else {
        *same = std::make_shared<QueueItem>(std::move(item));
    }
}

void RequestQueue::CheckQueue() {
    if (m_paused || m_items.empty() || !Engine::State<Platform::Device>().IsNetworkReachable()) return;
    if (std::ranges::none_of(m_items, &QueueItem::IsActive)) return m_items.clear();

    // A copy, because the callers of an item that cannot be sent may queue others.
    for (const ItemPtr& item : std::vector(m_items)) {
        if (item->IsWaiting() && (!m_mayGo || m_mayGo(*item)))
            Engine::Guarded("sending a request", [&] { Send(item); });
    }
}

void RequestQueue::Send(const ItemPtr& item) {
    item->status = QueueStatus::IN_PROGRESS;
    try {
        m_sender(item);
    } catch (const std::exception& error) {
        return QueueItemError(*item, MakeError(NO_CODE_RETURNED, error.what()));
    }
    if (item->responseTimeout > 0) StartTimeout(item);
}

void RequestQueue::PauseFor(float seconds) {
    m_paused = true;
    AfterRealSeconds(seconds, Engine::Bind(this, [this] { m_paused = false; }));
}

}  // namespace TQServer::Server
