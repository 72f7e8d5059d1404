#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/data/Json.h"

/// The cache's JSON forms, which are only ever read: the legacy cache, and the updates that ship for frozen installs.
/// An entry that cannot be read is skipped with a warning.
namespace TQServer::Server {

class ServerCache;
struct Request;

/// Takes "cached_objects", "cached_queue" and "cached_requests". Records that are cached already stay.
void LoadCacheJSON(const Platform::JsonTable& legacy, ServerCache& cache, const std::function<void(Request)>& requeue);

/// The versions after `version` that ship an update, in the order of their list.
std::vector<std::string> ShippedUpdatesAfter(const std::string& version);
/// Parses that version's records over the cached ones, and adds those that are new.
void ApplyShippedUpdate(const std::string& version, ServerCache& cache);

}  // namespace TQServer::Server
