#pragma once

#include "backend/requests/player/PlayerServer.h"

namespace TQCore::Utils {
class DeviceSettingsManager;
}

namespace TQServer::ClientAB {
class ClientABTestSystem;
}

namespace TQServer::Player {

/// Has the backend create the player at the first start and fetches it at every later one. It keeps the player's
/// advertising id and push token up to date.
class PlayerHandler final : public Engine::Tracked, public Requests::PlayerServer::IDelegate {
public:
    using PlayerPtr = std::shared_ptr<Requests::Player>;

    void Initialise(Server::Server& server, Engine::Handle<TQCore::Utils::DeviceSettingsManager> deviceSettingsManager,
                    ClientAB::ClientABTestSystem& clientABTestSystem);

    void HandlePlayer(const PlayerPtr& player, const Server::Response& result) override;
    void PlayerCreated(const PlayerPtr& player) override;
    /// The next start tries again.
    void Error() override {}

private:
    /// At the first start, and when the backend has refused the player.
    void CreatePlayer();
    void SetPlayer(const PlayerPtr& player);
    void AskForAdvertisingId();
    void HandleIDFAReceived(bool trackingEnabled);
    void GotAdvertisingIdentifier(std::string advertisingId, bool trackingEnabled);
    void GotNotificationToken(const std::string& token);
    void UpdatePlayerSegments(const Platform::JsonTable& extraData);

    Requests::PlayerServer m_playerServer{this};
    Engine::Handle<Server::Server> m_server;
    Engine::Handle<ClientAB::ClientABTestSystem> m_clientABTestSystem;
    Engine::Handle<TQCore::Utils::DeviceSettingsManager> m_deviceSettingsManager;
    PlayerPtr m_player;
    std::vector<std::string> m_segmentIds;
    bool m_askedForAdvertisingId = false;
};

}  // namespace TQServer::Player
