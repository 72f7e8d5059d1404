#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/client/RequestData.h"
#include "core/facade/access/server/CacheSearchCriteria.h"

namespace TQServer::Server {

/// One call to the backend. Builders name what differs: `{.endpoint = "bank", .cacheToDisk = true}`.
struct Request {
    // Kept when the request is saved for the next start.

    std::string method = "GET";
    /// The path is `endpoint/uriObject/action`, without the parts that are empty.
    std::string endpoint;
    std::string uriObject;
    std::string action;
    /// A whole URL, which takes the place of the base URL and the path.
    std::string urlOverride;
    /// The signature of the first send, used again for as long as the URL and the player stay the same.
    std::string requestHash;
    /// The player whose key made `requestHash`; empty while it is unsigned.
    std::string signedBy;
    /// Server clock minus local clock in milliseconds, when the request was queued.
    int64_t utcOffset = 0;
    RequestData requestData;
    /// Queued even though there is no player yet.
    bool forceDoRequest = false;

    // For this run only.

    /// Unsigned members, written over the standard ones of the payload.
    Platform::JsonTable unAuthPayload;
    /// Cached records that together answer the request.
    std::optional<std::vector<std::string>> cacheObjectIDs;
    bool requireCacheDependencies = true;
    std::optional<CacheSearchCriteria> hitCacheSearch;
    std::vector<CacheSearchCriteria> helperCacheSearch;
    /// The answer is kept in the cache file.
    bool cacheToDisk = false;
    /// When the cached answer that the queue found was made.
    int64_t cachedTimestamp = 0;
    /// While unanswered, the request is kept in the cache file and queued again at the next start.
    bool retryRequestFromDisk = false;
    bool ignoreFrozenRequestsFlag = false;
};

}  // namespace TQServer::Server
