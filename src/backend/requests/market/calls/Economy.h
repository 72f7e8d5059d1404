#pragma once

#include "backend/requests/BaseOptions.h"

/// The catalogues, and what the player holds. The holdings are fetched even while requests are frozen.
namespace TQServer::Requests::Economy {

void GetBank(const BaseOptions& options, Server::CacheSearchCriteria hitSearch,
             std::vector<Server::CacheSearchCriteria> helperSearches, Server::QueueCallbacks callbacks);
void GetCurrencies(const BaseOptions& options, Server::CacheSearchCriteria hitSearch, Server::QueueCallbacks callbacks);
void GetInventory(const BaseOptions& options, Server::CacheSearchCriteria hitSearch,
                  std::vector<Server::CacheSearchCriteria> helperSearches, Server::QueueCallbacks callbacks);
void GetInventoryItems(const BaseOptions& options, Server::CacheSearchCriteria hitSearch,
                       std::vector<Server::CacheSearchCriteria> helperSearches, Server::QueueCallbacks callbacks);

}  // namespace TQServer::Requests::Economy
