/*
 * Requests the level catalogue in this client's group and passes the outcome to the delegate.
 */
#include "backend/requests/levels/LevelServer.h"

#include "backend/requests/levels/Level.h"
#include "backend/requests/levels/LevelOrder.h"
#include "backend/requests/levels/LevelRequest.h"

namespace GameRequests {

using TQServer::Server::CacheSearchCriteria;

// In milliseconds: for five seconds a cached catalogue is final.
constexpr int32_t CACHE_TIME_OUT = 5000;

LevelServer::LevelServer(Engine::Handle<IDelegate> delegate)
    : BaseServer(typeid(LevelServer)), m_delegate(std::move(delegate)) {}

void LevelServer::GetLevels() const {
    // Copied into both the finished and the cache slot below, so the delegate has to cope with two
    // successes from one call.
    const auto success = Forward(m_delegate, &IDelegate::GetLevelsSuccess);
    LevelRequest::GetLevels(
        GroupOptions(CACHE_TIME_OUT), CacheSearchCriteria::Of<Level>(), {CacheSearchCriteria::Of<LevelOrder>()},
        {.error = Forward(m_delegate, &IDelegate::GetLevelsFail), .finished = success, .cache = success});
}

}  // namespace GameRequests
