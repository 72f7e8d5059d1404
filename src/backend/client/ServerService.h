#pragma once

#include <memory>

#include "core/facade/access/ServerAccess.h"

namespace TQCore::Utils {
class DeviceSettingsManager;
}

namespace TQServer {

// clang-format off
namespace ClientAB { class ClientABTestSystem; }
namespace Player { class PlayerHandler; }
namespace Server { class Server; class ServerInterface; }
// clang-format on

/// The backend client and its two companions, behind their access interface.
class ServerService final : public TQCore::ServerAccess {
public:
    /// The backend's step of start-up: makes all three and publishes them. Either argument may be null.
    static std::shared_ptr<Server::Server> Start(Server::ServerInterface* serverInterface,
                                                 TQCore::Utils::DeviceSettingsManager* deviceSettingsManager);

    ServerService(std::shared_ptr<Server::Server> server, std::shared_ptr<ClientAB::ClientABTestSystem> clientAB,
                  std::shared_ptr<Player::PlayerHandler> playerHandler);

    std::string AddRequest(Server::Request request, std::string groupId, Server::ErrorCallback errorCallback,
                           Server::ResponseCallback finishedCallback, Server::ResponseCallback cacheCallback,
                           int64_t cacheTimeout, float responseTimeout) override;
    void WriteOutCache() override;

    bool GetHasAuthPlayer() const override;
    std::string GetPlayerID() const override;
    std::string GetInstallID() const override;
    std::string GetPlatformID() const override;
    bool GetIsLiveEnvironment() const override;
    std::optional<std::string> GetClientABGroupIDFromTestID(const std::string& testID) const override;

private:
    std::shared_ptr<Server::Server> m_server;
    std::shared_ptr<ClientAB::ClientABTestSystem> m_clientAB;
    std::shared_ptr<Player::PlayerHandler> m_playerHandler;
};

}  // namespace TQServer
