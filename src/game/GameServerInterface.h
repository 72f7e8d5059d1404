#pragma once

#include "backend/client/ServerInterface.h"

namespace Trackmire {

/// Makes the level catalogue's records known to the backend client.
class GameServerInterface final : public TQServer::Server::ServerInterface {
public:
    void RegisterServerObjects() override;
};

}  // namespace Trackmire
