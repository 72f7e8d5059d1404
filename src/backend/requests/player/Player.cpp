/*
 * Maps the player record and the acquisition data nested in it. Player adds its keys to the base
 * document's, while Acquisition lists only its own five.
 */
#include "backend/requests/player/Player.h"

#include "backend/objects/AddMapping.h"

namespace TQServer::Requests {

// These names serve in both directions: they read the acquisition list of a Player, and
// UpdatePlayerAcquisitionDataOptions writes an upload through GenerateHashTable with them. A
// renamed key changes both.
void Player::Acquisition::AddMappings() {
    AddMapping("status", &Acquisition::status);
    AddMapping("source", &Acquisition::source);
    AddMapping("source_hash", &Acquisition::sourceHash);
    AddMapping("campaign", &Acquisition::campaign);
    AddMapping("campaign_hash", &Acquisition::campaignHash);
}

void Player::AddMappings() {
    ServerObjectDocument::AddMappings();
    AddMapping("country", &Player::country);
    AddMapping("push_notification_token", &Player::pushNotificationToken);
    AddMapping("status", &Player::status);
    AddMapping("last_active", &Player::lastActive);
    AddMapping("player_type", &Player::playerType);
    // A list in the record, although an acquisition update sends a single object under the same
    // key.
    AddMapping("acquisition", &Player::acquisition);
    AddMapping("record_analytics", &Player::recordAnalytics);
    AddMapping("advertising_id", &Player::advertisingID);
    AddMapping("vendor_id", &Player::vendorID);
    AddMapping("pristine_player", &Player::pristinePlayer);
    AddMapping("facebook_business_token", &Player::facebookBusinessToken);
    AddMapping("adjust_id", &Player::adjustID);
}

}  // namespace TQServer::Requests
