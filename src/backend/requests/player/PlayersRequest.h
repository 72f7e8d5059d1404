#pragma once

#include "backend/requests/player/PlayerOptions.h"

namespace TQServer::Server {
class Server;
}

namespace TQServer::Requests::PlayersRequest {

// These two are handed the client, because they run before its access object is there.

/// The one call that needs no player. An answer without a player and its key counts as an error.
void CreateUser(Server::Server& server, const std::string& locale, Server::QueueCallbacks callbacks,
                const std::optional<Platform::JsonTable>& clientABGroups);
void GetUsers(Server::Server& server, const std::string& playerID, const UsersOptions& options,
              Server::QueueCallbacks callbacks);

void UpdateUser(const std::string& playerID, const UpdateOptions& options, Server::QueueCallbacks callbacks);
void UpdatePlayerAcquisitionData(const UpdatePlayerAcquisitionDataOptions& options,
                                 Server::QueueCallbacks callbacks = {});
void FacebookaAuthenticate(const FBAuthOptions& options, Server::QueueCallbacks callbacks);

/// Gets the answer that creates a player before the caller of CreateUser does, so that the caller can already sign.
void SetNewUserCreatedServerCallback(Server::ResponseCallback callback);

}  // namespace TQServer::Requests::PlayersRequest
