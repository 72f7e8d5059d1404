#include "backend/client/identity/PlayerHandler.h"

#include "backend/client/Server.h"
#include "backend/client/ServerEvents.h"
#include "backend/client/identity/ClientABTestSystem.h"
#include "backend/client/wire/Members.h"
#include "backend/objects/ResponseObjectHandler.h"
#include "backend/requests/consent/GDPRConsentRecord.h"
#include "core/analytics/events/AppSchemas.h"
#include "core/device/AppDelegateLoudspeaker.h"
#include "core/device/DeviceSettingsManager.h"
#include "core/facade/Vodevudu.h"
#include "core/facade/access/AnalyticsAccess.h"
#include "core/facade/access/GDPRAccess.h"
#include "core/utils/Crypto.h"

namespace TQServer::Player {

using Events::ServerEvents;
using TQCore::Vodevudu;
using namespace TQAnalytics::Analytics;
using namespace TQCore::Utils;

void PlayerHandler::Initialise(Server::Server& server, Engine::Handle<DeviceSettingsManager> deviceSettingsManager,
                               ClientAB::ClientABTestSystem& clientABTestSystem) {
    m_deviceSettingsManager = std::move(deviceSettingsManager);
    AppDelegateLoudspeaker::Events::Get().RegisteredForRemoteNotifications.Add(this,
                                                                               &PlayerHandler::GotNotificationToken);
    DeviceSettings::Events::Get().IDFAReceived.Add(this, &PlayerHandler::HandleIDFAReceived);
    ServerEvents::Get().ExtraData.Add(this, &PlayerHandler::UpdatePlayerSegments);
    ServerEvents::Get().PlayerLost.Add(this, &PlayerHandler::CreatePlayer);
    m_server = &server;
    m_clientABTestSystem = &clientABTestSystem;

    if (server.GetAuthPlayer().HasPlayer()) {
        m_playerServer.GetPlayer(server, server.GetAuthPlayer().authPlayerId);
    } else {
        CreatePlayer();
    }
}

void PlayerHandler::CreatePlayer() {
    m_player = nullptr;
    m_askedForAdvertisingId = false;
    if (m_server && m_clientABTestSystem) m_playerServer.CreatePlayer(*m_server, m_clientABTestSystem->AssignGroups());
}

void PlayerHandler::PlayerCreated(const PlayerPtr& player) {
    if (auto* analytics = Vodevudu::Analytics())
        analytics->AddEvent(PlayerCreatedSchema(player->country, m_segmentIds));
    SetPlayer(player);
    ServerEvents::SendNewPlayerEvent(player);
}

void PlayerHandler::HandlePlayer(const PlayerPtr& player, const Server::Response& result) {
    SetPlayer(player);
    if (auto* consent = Vodevudu::GDPR()) {
        consent->SetConsentRecord(result->GetHelperObject<Requests::GDPRConsentRecord>());
    }
    ServerEvents::SendGotPlayerEvent(player);
}

void PlayerHandler::SetPlayer(const PlayerPtr& player) {
    if (!player) return;
    m_player = player;
    if (!m_askedForAdvertisingId) AskForAdvertisingId();
}

void PlayerHandler::AskForAdvertisingId() {
    m_askedForAdvertisingId = true;
    if (!m_deviceSettingsManager) return;
    m_deviceSettingsManager->Settings().RunAdvertisingIdPlugin(
        Engine::Bind(this, &PlayerHandler::GotAdvertisingIdentifier));
}

void PlayerHandler::HandleIDFAReceived(bool) {
    AskForAdvertisingId();
}

void PlayerHandler::GotAdvertisingIdentifier(std::string advertisingId, bool) {
    for (char& letter : advertisingId) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    const std::string hash = Encryption::CalculateMD5Hash(advertisingId);
    if (m_player) {
        if (m_player->advertisingID == hash) return;
        // A device that limits tracking gives an id of zeros.
        const bool isReal = advertisingId.find_first_not_of("0-") != std::string::npos;
        if (isReal) m_playerServer.UpdatePlayerAdvertisingID(m_player->objectID, hash);
    }
    if (auto* analytics = Vodevudu::Analytics()) analytics->AddEvent(AdvertisingIDSchema(hash));
}

void PlayerHandler::GotNotificationToken(const std::string& token) {
    if (m_player && m_player->pushNotificationToken != token) {
        m_playerServer.UpdatePlayerNotificationToken(m_player->objectID, token);
    }
}

void PlayerHandler::UpdatePlayerSegments(const Platform::JsonTable& extraData) {
    const auto* segments = Server::Member<Platform::JsonList>(extraData, "segment_ids");
    if (!segments) return;
    m_segmentIds.clear();
    for (const Platform::Json& segment : *segments) {
        if (const auto* id = segment.If<std::string>()) m_segmentIds.push_back(*id);
    }
}

}  // namespace TQServer::Player
