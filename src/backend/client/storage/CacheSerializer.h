#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "backend/client/Request.h"
#include "backend/client/ServerCache.h"

namespace TQServer::Server {

class RequestQueue;

/// Everything that a cache file holds, as plain trees that refer to nothing else. Reading throws when it is damaged.
struct CacheSerializer {
    /// Takes what is marked for the disk, and the unanswered requests that are to outlive this run.
    static CacheSerializer Capture(ServerCache& cache, const RequestQueue& queue);

    std::string ToBytes() const;
    static CacheSerializer FromBytes(std::string_view bytes);

    /// By id, marked for the disk. A record of a type that is no longer known is left out.
    Platform::OrderedMap<std::string, DocumentPtr> ReadRecords() const;
    std::vector<Request> ReadRequests() const;
    /// By queue key, marked for the disk. Their records must be in `cache` already.
    Platform::OrderedMap<std::string, HandlerPtr> ReadResults(ServerCache& cache) const;

    Platform::JsonTable cacheObjects;
    Platform::JsonTable cacheRequests;
    Platform::JsonTable localCache;
};

/// A request from its saved form, which the legacy cache shares.
Request ReadSavedRequest(const Platform::JsonTable& saved);

}  // namespace TQServer::Server
