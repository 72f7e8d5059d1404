#pragma once

#include "backend/client/ServerInterface.h"

/// Makes the level catalogue's records known to the backend client.
class GameServerInterface final : public TQServer::Server::ServerInterface {
public:
    void RegisterServerObjects() override;
};
