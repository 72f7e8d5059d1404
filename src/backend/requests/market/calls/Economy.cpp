/*
 * Describes the economy requests, one function for each endpoint, and hands them to Submit with
 * the caller's options and callbacks. The criteria say which records in the cache are the hits and
 * which are the helpers of an answer. All of these answers are also cached to disk.
 */
#include "backend/requests/market/calls/Economy.h"

namespace TQServer::Requests::Economy {

using namespace Server;

// The criteria and callbacks are taken by value and moved on, so a caller can pass temporaries or
// keep its own copies.
void GetBank(const BaseOptions& options, CacheSearchCriteria hitSearch, std::vector<CacheSearchCriteria> helperSearches,
             QueueCallbacks callbacks) {
    Submit({.endpoint = "bank",
            .hitCacheSearch = std::move(hitSearch),
            .helperCacheSearch = std::move(helperSearches),
            .cacheToDisk = true,
            .ignoreFrozenRequestsFlag = true},
           options, std::move(callbacks));
}

void GetCurrencies(const BaseOptions& options, CacheSearchCriteria hitSearch, QueueCallbacks callbacks) {
    // Currencies come without helper records, so no helper search is set.
    Submit({.endpoint = "currencies", .hitCacheSearch = std::move(hitSearch), .cacheToDisk = true}, options,
           std::move(callbacks));
}

void GetInventory(const BaseOptions& options, CacheSearchCriteria hitSearch,
                  std::vector<CacheSearchCriteria> helperSearches, QueueCallbacks callbacks) {
    Submit({.endpoint = "inventory",
            .hitCacheSearch = std::move(hitSearch),
            .helperCacheSearch = std::move(helperSearches),
            .cacheToDisk = true,
            .ignoreFrozenRequestsFlag = true},
           options, std::move(callbacks));
}

void GetInventoryItems(const BaseOptions& options, CacheSearchCriteria hitSearch,
                       std::vector<CacheSearchCriteria> helperSearches, QueueCallbacks callbacks) {
    // Unlike the inventory request, this one leaves ignoreFrozenRequestsFlag at its default.
    Submit({.endpoint = "inventory-items",
            .hitCacheSearch = std::move(hitSearch),
            .helperCacheSearch = std::move(helperSearches),
            .cacheToDisk = true},
           options, std::move(callbacks));
}

}  // namespace TQServer::Requests::Economy
