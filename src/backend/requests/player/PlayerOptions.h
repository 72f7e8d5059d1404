/*
 * Holds the arguments of the player requests until they are written out. Callers fill an options
 * object once, through its constructor, and UpdateArgs later adds the contents to the request's
 * table. The texts and records are kept by value, so an options object does not depend on the
 * caller's variables staying alive.
 */
#pragma once

#include "backend/requests/BaseOptions.h"
#include "backend/requests/player/Player.h"

namespace TQServer::Requests::PlayersRequest {

// Asks for players by id; the ids go out as one list, even for a single player.
class UsersOptions : public BaseOptions {
public:
    explicit UsersOptions(std::vector<std::string> playerIDs) : m_playerIDs(std::move(playerIDs)) {}

    void UpdateArgs(Platform::JsonTable& args) const override;

private:
    std::vector<std::string> m_playerIDs;
};

/// What is to change in a player: `{.countryCode = "PT"}`. An empty text is not sent.
struct PlayerChanges {
    // Designated initialisers must follow the order of these members, so moving one can break
    // callers that name several.
    std::string countryCode;
    std::string facebookAuthCode;
    std::string facebookBusinessToken;
    std::string name;
    std::string facebookID;
    std::string notificationToken;
    std::string advertisingID;
    std::string vendorID;
    std::string adjustID;
};

// Carries a partial update: the members left empty in the changes add no argument.
class UpdateOptions : public BaseOptions {
public:
    explicit UpdateOptions(PlayerChanges changes) : m_changes(std::move(changes)) {}

    void UpdateArgs(Platform::JsonTable& args) const override;

private:
    PlayerChanges m_changes;
};

class UpdatePlayerAcquisitionDataOptions : public BaseOptions {
public:
    // Not explicit, so a braced pair of id and acquisition can be passed where these options are
    // expected.
    UpdatePlayerAcquisitionDataOptions(std::string playerID, const Player::Acquisition& acquisition)
        : m_playerID(std::move(playerID)), m_acquisition(acquisition) {}

    // UpdateArgs does not write the id into the arguments, so it has to be read from here.
    const std::string& PlayerID() const { return m_playerID; }
    void UpdateArgs(Platform::JsonTable& args) const override;

private:
    std::string m_playerID;
    Player::Acquisition m_acquisition;
};

// Member names differ from the keys sent: businessToken goes out as facebook_business_token and
// authToken as facebook_auth_code.
struct SocialSignIn {
    std::string authPlayer;
    std::string facebookID;
    std::string businessToken;
    std::string authToken;
    std::string installID;
    std::string locale;
    std::string gameID;
    std::string gameEditionID;
    std::string gameEditionVersion;
};

/// A sign-in's details travel beside the signed arguments, not among them.
class FBAuthOptions : public BaseOptions {
public:
    explicit FBAuthOptions(SocialSignIn signIn) : m_signIn(std::move(signIn)) {}

    // Has to be asked for separately, since this class does not override UpdateArgs and the
    // inherited one knows nothing of the sign-in.
    Platform::JsonTable UnAuthPayload() const;

private:
    SocialSignIn m_signIn;
};

}  // namespace TQServer::Requests::PlayersRequest
