#pragma once

#include <optional>
#include <string>

#include "core/facade/access/server/QueueCallbacks.h"

namespace TQServer::Server {
struct Request;
}

namespace TQCore {

/// The backend client, as the other services see it. A caller includes the backend client's request.
class ServerAccess {
public:
    static constexpr float NO_TIMEOUT = -1;

    virtual ~ServerAccess() = default;

    /// Queues a call and returns its queue key. A cached answer is delivered before this returns: as the final one
    /// when it is younger than `cacheTimeout` milliseconds. Until there is a player, only forced requests are sent.
    virtual std::string AddRequest(TQServer::Server::Request request, std::string groupId,
                                   TQServer::Server::ErrorCallback errorCallback,
                                   TQServer::Server::ResponseCallback finishedCallback,
                                   TQServer::Server::ResponseCallback cacheCallback, int64_t cacheTimeout,
                                   float responseTimeout) = 0;
    virtual void WriteOutCache() = 0;

    virtual bool GetHasAuthPlayer() const = 0;
    /// Empty until the backend has created the player.
    virtual std::string GetPlayerID() const = 0;
    virtual std::string GetInstallID() const = 0;
    virtual std::string GetPlatformID() const = 0;
    virtual bool GetIsLiveEnvironment() const = 0;
    virtual std::optional<std::string> GetClientABGroupIDFromTestID(const std::string& testID) const = 0;
};

}  // namespace TQCore
