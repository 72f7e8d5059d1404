#pragma once

#include "backend/requests/BaseServer.h"

namespace TQServer::Requests {

/// Tells the backend of the player's consent answers. Nothing here depends on what it replies.
class GDPRServer : public BaseServer {
public:
    GDPRServer() : BaseServer(typeid(GDPRServer)) {}

    /// `version` is the consent id; `time` is in epoch milliseconds.
    void UpdateGDPRAgreed(const std::string& version, bool agreed, int64_t time) const {
        SendUpdatedGDPRAgreed(version, agreed, time);
    }
    void UpdatePrivacyPolicyAgreed(const std::string& version, bool agreed, int64_t time) const {
        SendUpdatedGDPRAgreed(version, agreed, time);
    }

private:
    static void SendUpdatedGDPRAgreed(const std::string& version, bool agreed, int64_t time);
};

}  // namespace TQServer::Requests
