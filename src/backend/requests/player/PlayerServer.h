#pragma once

#include "backend/requests/BaseServer.h"
#include "backend/requests/player/PlayersRequest.h"

namespace TQServer::Requests {

/// Creates, fetches and updates the player.
class PlayerServer : public BaseServer {
public:
    /// Implemented by a class that also derives from Engine::Tracked.
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        /// After a fetch or an update. `player` is null when the answer holds none.
        virtual void HandlePlayer(const std::shared_ptr<Player>& player, const Server::Response& handler) = 0;
        virtual void PlayerCreated(const std::shared_ptr<Player>& player) = 0;
        virtual void Error() = 0;
    };

    explicit PlayerServer(Engine::Handle<IDelegate> delegate);

    void CreatePlayer(Server::Server& server, const std::optional<Platform::JsonTable>& clientABGroups) const;
    void GetPlayer(Server::Server& server, const std::string& playerID) const;

    void UpdatePlayer(const std::string& playerID, const std::string& countryCode) const;
    void UpdatePlayerAdvertisingID(const std::string& playerID, const std::string& advertisingID) const;
    void UpdatePlayerVendorID(const std::string& playerID, const std::string& vendorID) const;
    void UpdatePlayerNotificationToken(const std::string& playerID, const std::string& token) const;
    /// The delegate hears nothing of this one.
    void UpdateAcquisition(const std::string& playerID, const Player::Acquisition& acquisition) const;

private:
    void Update(const std::string& playerID, PlayersRequest::PlayerChanges changes) const;
    Server::QueueCallbacks PlayerCallbacks() const;

    Engine::Handle<IDelegate> m_delegate;
};

}  // namespace TQServer::Requests
