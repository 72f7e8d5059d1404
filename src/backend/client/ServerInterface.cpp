/*
 * Registers the component and binds its three members to the field names under which scene data
 * supplies them.
 */
#include "backend/client/ServerInterface.h"

#include "backend/client/identity/ClientABTest.h"

namespace TQServer::Server {

REGISTER_COMPONENT(ServerInterface);

void ServerInterface::Describe(Engine::Fields<ServerInterface>& fields) {
    fields.Field("forceUpgradePopUp", &ServerInterface::m_forceUpgradePopUp)
        .Field("abTestScreen", &ServerInterface::m_abTestScreen)
        .Field("clientAB", &ServerInterface::m_clientAB);
}

}  // namespace TQServer::Server
