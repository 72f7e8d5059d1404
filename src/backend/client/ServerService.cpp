/*
 * Builds the backend client, the device's A/B tests and the player handler, then publishes them
 * behind one access object. That object shares ownership of all three and forwards each call to
 * the client or the tests. The identity getters read the client's current details at each call, so
 * they follow a player who is created or forgotten.
 */
#include "backend/client/ServerService.h"

#include "backend/client/ServerInterface.h"
#include "backend/client/identity/ClientABTestSystem.h"
#include "backend/client/identity/PlayerHandler.h"
#include "core/device/DeviceSettingsManager.h"
#include "core/facade/Vodevudu.h"

namespace TQServer {

// The order matters: the player handler is handed the client and the tests, so both are
// initialised before it. Publishing comes last, so nobody reaches a half-initialised service
// through the facade.
std::shared_ptr<Server::Server> ServerService::Start(Server::ServerInterface* serverInterface,
                                                     TQCore::Utils::DeviceSettingsManager* deviceSettingsManager) {
    const auto clientAB = std::make_shared<ClientAB::ClientABTestSystem>();
    clientAB->Initialise(serverInterface);
    const auto server = std::make_shared<Server::Server>();
    server->Initialise(serverInterface);
    const auto playerHandler = std::make_shared<Player::PlayerHandler>();
    playerHandler->Initialise(*server, deviceSettingsManager, *clientAB);
    TQCore::Vodevudu::InitialiseServerVodevudu(std::make_shared<ServerService>(server, clientAB, playerHandler));
    return server;
}

ServerService::ServerService(std::shared_ptr<Server::Server> server,
                             std::shared_ptr<ClientAB::ClientABTestSystem> clientAB,
                             std::shared_ptr<Player::PlayerHandler> playerHandler)
    : m_server(std::move(server)), m_clientAB(std::move(clientAB)), m_playerHandler(std::move(playerHandler)) {}

std::string ServerService::AddRequest(Server::Request request, std::string groupId, Server::ErrorCallback errorCallback,
                                      Server::ResponseCallback finishedCallback, Server::ResponseCallback cacheCallback,
                                      int64_t cacheTimeout, float responseTimeout) {
    // The braces fill the callbacks by position. The finished and cache callbacks share a type, so
    // swapping them would still compile.
    return m_server->QueueRequest(
        std::move(request),
        {std::move(errorCallback), std::move(finishedCallback), std::move(cacheCallback), std::move(groupId)},
        cacheTimeout, responseTimeout);
}

void ServerService::WriteOutCache() {
    m_server->WriteOutCache();
}

bool ServerService::GetHasAuthPlayer() const {
    return m_server->GetAuthPlayer().HasPlayer();
}

// Empty exactly when GetHasAuthPlayer is false.
std::string ServerService::GetPlayerID() const {
    return m_server->GetAuthPlayer().authPlayerId;
}

std::string ServerService::GetInstallID() const {
    return m_server->GetAuthPlayer().authInstallId;
}

std::string ServerService::GetPlatformID() const {
    return m_server->GetAuthPlayer().authGameEditionId;
}

bool ServerService::GetIsLiveEnvironment() const {
    return m_server->IsCurrentEnvironmentLive();
}

// Gives the group's client id as saved on the device, not the letter that AssignGroups reports.
// Null when no group is saved for the test.
std::optional<std::string> ServerService::GetClientABGroupIDFromTestID(const std::string& testID) const {
    return m_clientAB->GetGroupIDFromTestID(testID);
}

}  // namespace TQServer
