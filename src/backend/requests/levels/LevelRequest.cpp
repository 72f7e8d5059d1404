/*
 * Builds the request for the level catalogue and queues it. The cache searches travel inside the
 * request, one for the hits and a list for the helper objects, and the answer is kept on disk.
 */
#include "backend/requests/levels/LevelRequest.h"

namespace GameRequests {

using namespace TQServer::Server;

void LevelRequest::GetLevels(const TQServer::Requests::BaseOptions& options, CacheSearchCriteria hitSearch,
                             std::vector<CacheSearchCriteria> helperSearches, QueueCallbacks callbacks) {
    Submit({.endpoint = "trackmire/levels",
            .hitCacheSearch = std::move(hitSearch),
            .helperCacheSearch = std::move(helperSearches),
            .cacheToDisk = true},
           options, std::move(callbacks));
}

}  // namespace GameRequests
