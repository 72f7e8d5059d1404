#pragma once

#include <optional>
#include <string>

#include "backend/client/Request.h"
#include "core/facade/access/server/QueueCallbacks.h"

namespace TQServer::Requests {

/// The arguments and queue settings that every call has. A call with arguments of its own derives from it.
class BaseOptions {
public:
    virtual ~BaseOptions() = default;

    /// An override calls this first and then adds its own keys.
    virtual void UpdateArgs(Platform::JsonTable& args) const;

    int32_t limit = 1000;
    int32_t hitsSize = -1;
    int32_t orderSize = -1;
    std::optional<std::string> sortBy = "new";
    std::optional<std::string> filterBy;
    std::optional<std::string> queryText;
    /// Milliseconds for which a cached answer is final.
    int32_t cacheTimeOut = 0;
    std::string requestGroupId;
    bool ditchRequestIfCanceled = false;
};

/// The body of a request builder: writes the options' arguments into the request and queues it.
///
///     Submit({.endpoint = "bank", .cacheToDisk = true}, options, std::move(callbacks));
void Submit(Server::Request request, const BaseOptions& options, Server::QueueCallbacks callbacks);

}  // namespace TQServer::Requests
