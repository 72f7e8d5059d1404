/*
 * Creates, fetches and updates players on the backend and hands the answers to a delegate. The
 * single-field updates fill in one member of PlayerChanges and meet in Update, which shares its
 * callbacks with GetPlayer. Creation has callbacks of its own, and an acquisition update has none.
 */
#include "backend/requests/player/PlayerServer.h"

#include <fmt/format.h>

#include "backend/objects/ResponseObjectHandler.h"
#include "core/facade/Vodevudu.h"
#include "core/facade/access/CoreAccess.h"
#include "platform/sdk/CrashReporter.h"

namespace TQServer::Requests {

PlayerServer::PlayerServer(Engine::Handle<IDelegate> delegate)
    : BaseServer(typeid(PlayerServer)), m_delegate(std::move(delegate)) {}

void PlayerServer::CreatePlayer(Server::Server& server,
                                const std::optional<Platform::JsonTable>& clientABGroups) const {
    // Captures a copy of the handle instead of this, so the callback does not need the
    // PlayerServer to outlive the request. The handle is tested when the answer arrives, as the
    // delegate may be gone by then.
    const auto failed = [delegate = m_delegate](const Server::ErrorTable& error) {
        auto& reporter = Engine::State<Platform::CrashReporter>();
        reporter.Log(
            fmt::format("NewPlayerError code: {}, status: {}", Server::ErrorCode(error), Server::ErrorStatus(error)));
        // Comes before the delegate check, so a failed creation is reported even when nobody is
        // left to tell.
        reporter.ReportNonFatal("NewPlayerError");
        if (delegate) delegate->Error();
    };
    const auto created = [delegate = m_delegate](const Server::Response& handler) {
        if (delegate) delegate->PlayerCreated(handler->GetHitFromIndex<Player>(0));
    };
    PlayersRequest::CreateUser(server, TQCore::Vodevudu::Core()->DeviceGetLanguageCode(),
                               {.error = failed, .finished = created}, clientABGroups);
}

void PlayerServer::GetPlayer(Server::Server& server, const std::string& playerID) const {
    // The id is passed twice: as the request's own argument and as the only entry of the
    // player_ids list.
    PlayersRequest::GetUsers(server, playerID, PlayersRequest::UsersOptions({playerID}), PlayerCallbacks());
}

void PlayerServer::UpdatePlayer(const std::string& playerID, const std::string& countryCode) const {
    // The other members stay empty and are not sent, so the backend's values for them are not
    // overwritten. An empty countryCode adds no argument either.
    Update(playerID, {.countryCode = countryCode});
}

void PlayerServer::UpdatePlayerAdvertisingID(const std::string& playerID, const std::string& advertisingID) const {
    Update(playerID, {.advertisingID = advertisingID});
}

void PlayerServer::UpdatePlayerVendorID(const std::string& playerID, const std::string& vendorID) const {
    Update(playerID, {.vendorID = vendorID});
}

void PlayerServer::UpdatePlayerNotificationToken(const std::string& playerID, const std::string& token) const {
    Update(playerID, {.notificationToken = token});
}

void PlayerServer::UpdateAcquisition(const std::string& playerID, const Player::Acquisition& acquisition) const {
    // No callbacks are passed, so the delegate hears of neither success nor failure.
    PlayersRequest::UpdatePlayerAcquisitionData({playerID, acquisition});
}

// The answer to an update reaches the delegate through HandlePlayer, just as a fetched player
// does.
void PlayerServer::Update(const std::string& playerID, PlayersRequest::PlayerChanges changes) const {
    PlayersRequest::UpdateUser(playerID, PlayersRequest::UpdateOptions(std::move(changes)), PlayerCallbacks());
}

// Errors go to the delegate without the crash report that CreatePlayer makes. On success it gets
// the first hit as the player, along with the whole response.
Server::QueueCallbacks PlayerServer::PlayerCallbacks() const {
    return {.error = Forward(m_delegate, &IDelegate::Error),
            .finished = [delegate = m_delegate](const Server::Response& handler) {
                if (delegate) delegate->HandlePlayer(handler->GetHitFromIndex<Player>(0), handler);
            }};
}

}  // namespace TQServer::Requests
