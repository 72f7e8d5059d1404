/*
 * Turns the option objects into request arguments. Each UpdateArgs override lets BaseOptions fill
 * in its part first and then adds its own keys to the same table. The sign-in details take another
 * path: UnAuthPayload returns them as a separate table.
 */
#include "backend/requests/player/PlayerOptions.h"

namespace TQServer::Requests::PlayersRequest {

// Pairs an argument's key with the PlayerChanges member that holds its value. A new member needs a
// row here, or UpdateArgs never sends it.
constexpr std::pair<const char*, std::string PlayerChanges::*> UPDATE_KEYS[] = {
    {"country", &PlayerChanges::countryCode},
    {"facebook_auth_code", &PlayerChanges::facebookAuthCode},
    {"facebook_id", &PlayerChanges::facebookID},
    {"facebook_business_token", &PlayerChanges::facebookBusinessToken},
    {"name", &PlayerChanges::name},
    {"push_notification_token", &PlayerChanges::notificationToken},
    {"advertising_id", &PlayerChanges::advertisingID},
    {"vendor_id", &PlayerChanges::vendorID},
    {"adjust_id", &PlayerChanges::adjustID},
};

void UsersOptions::UpdateArgs(Platform::JsonTable& args) const {
    BaseOptions::UpdateArgs(args);
    args.Set("player_ids", Platform::JsonList(m_playerIDs.begin(), m_playerIDs.end()));
}

void UpdateOptions::UpdateArgs(Platform::JsonTable& args) const {
    BaseOptions::UpdateArgs(args);
    for (const auto& [key, field] : UPDATE_KEYS) {
        // With only countryCode set to "PT", eight of the nine rows are skipped and "country" is
        // the one key added. An empty text therefore cannot be used to clear a value on the
        // backend.
        if (!(m_changes.*field).empty()) args.Set(key, m_changes.*field);
    }
}

void UpdatePlayerAcquisitionDataOptions::UpdateArgs(Platform::JsonTable& args) const {
    BaseOptions::UpdateArgs(args);
    args.Set("acquisition", Player::Acquisition(m_acquisition).GenerateHashTable(false));
}

// Unlike the player update, this includes all nine keys, even those whose text is empty.
Platform::JsonTable FBAuthOptions::UnAuthPayload() const {
    return {
        {"auth_player_id", m_signIn.authPlayer},
        {"facebook_id", m_signIn.facebookID},
        {"facebook_business_token", m_signIn.businessToken},
        {"facebook_auth_code", m_signIn.authToken},
        {"install_id", m_signIn.installID},
        {"locale", m_signIn.locale},
        {"game_id", m_signIn.gameID},
        {"game_edition_id", m_signIn.gameEditionID},
        {"game_edition_version", m_signIn.gameEditionVersion},
    };
}

}  // namespace TQServer::Requests::PlayersRequest
