#pragma once

#include "backend/objects/ServerObjectDocument.h"

namespace TQServer::Requests {

/// The backend's record of an install's player.
class Player : public ServerObjectDocument {
public:
    static constexpr std::string_view TARVOK_PLAYER = "tarvok_player";
    static constexpr std::string_view REGULAR_PLAYER = "regular_player";
    static constexpr std::string_view GUEST_PLAYER = "guest_player";
    static constexpr std::string_view GHOST_PLAYER = "ghost_player";

    /// Where an install came from. What is not known travels as null.
    class Acquisition : public ServerObjectBase {
    public:
        std::optional<std::string> status;
        std::optional<std::string> source;
        std::optional<std::string> sourceHash;
        std::optional<std::string> campaign;
        std::optional<std::string> campaignHash;

    protected:
        void AddMappings() override;
    };

    std::string country;
    std::string pushNotificationToken;
    std::string status;
    int64_t lastActive = 0;
    std::string playerType;
    std::vector<Acquisition> acquisition;
    bool recordAnalytics = false;
    /// A hash of the advertising id, never the id itself.
    std::string advertisingID;
    std::string vendorID;
    bool pristinePlayer = false;
    std::string facebookBusinessToken;
    std::string adjustID;

protected:
    void AddMappings() override;
};

}  // namespace TQServer::Requests
