#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "backend/client/QueueItem.h"
#include "engine/scene/lifetime/Handle.h"

namespace TQServer::Server {

/// The requests that are waiting or under way, and the clock that sends them. An item that has ended stays until all
/// have.
class RequestQueue : public Engine::Tracked {
public:
    using ItemPtr = std::shared_ptr<QueueItem>;
    /// Puts an item on its way. If it throws, the item ends with an error.
    using Sender = std::function<void(const ItemPtr&)>;
    /// Whether a waiting item may be sent now; one that may not stays waiting.
    using Gate = std::function<bool(const QueueItem&)>;

    /// Seconds of real time between checks.
    static constexpr float QUEUE_REFRESH_TIME = 0.5f;

    explicit RequestQueue(Sender sender, Gate mayGo = {}) : m_sender(std::move(sender)), m_mayGo(std::move(mayGo)) {}

    void StartQueue();
    /// When an identical item is active, the callers join that one instead.
    void Add(QueueItem item);
    /// Sends what is waiting, unless the queue is paused or there is no network.
    void CheckQueue();

    bool IsPaused() const { return m_paused; }
    void SetPaused(bool paused) { m_paused = paused; }
    /// Resumes after that many seconds of real time, whatever else has paused the queue by then.
    void PauseFor(float seconds);

    /// Oldest first.
    const std::vector<ItemPtr>& Items() const { return m_items; }

private:
    static Engine::Routine Tick(Engine::Handle<RequestQueue> queue);
    void Send(const ItemPtr& item);

    Sender m_sender;
    Gate m_mayGo;
    std::vector<ItemPtr> m_items;
    bool m_paused = false;
};

}  // namespace TQServer::Server
