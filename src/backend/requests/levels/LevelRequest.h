/*
 * Declares the call that queues a request for the level catalogue, with the cache searches for its
 * hits and helper objects.
 */
#pragma once

#include "backend/requests/BaseOptions.h"

namespace GameRequests::LevelRequest {

void GetLevels(const TQServer::Requests::BaseOptions& options, TQServer::Server::CacheSearchCriteria hitSearch,
               std::vector<TQServer::Server::CacheSearchCriteria> helperSearches,
               TQServer::Server::QueueCallbacks callbacks);

}  // namespace GameRequests::LevelRequest
