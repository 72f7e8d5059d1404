/*
 * Pairs the backend's type names with the C++ classes that the server object factory registers for
 * them, one for a level and one for the level order.
 */
#include "game/GameServerInterface.h"

#include "backend/requests/levels/Level.h"
#include "backend/requests/levels/LevelOrder.h"

namespace Trackmire {

REGISTER_COMPONENT(GameServerInterface);

void GameServerInterface::RegisterServerObjects() {
    using Factory = TQServer::Server::ServerObjectFactory;
    Factory::RegisterType<GameRequests::Level>("trackmire_level");
    Factory::RegisterType<GameRequests::LevelOrder>("level_order");
}

}  // namespace Trackmire
