#pragma once

#include "backend/objects/ServerObjectDocument.h"

namespace TQServer::Requests {

/// What a player has consented to or refused, as the backend has it.
class GDPRConsentRecord : public ServerObjectDocument {
public:
    static constexpr std::string_view CONSENTED = "consented";
    static constexpr std::string_view REFUSED = "refused";
    /// Set by the backend only.
    static constexpr std::string_view ADMIN_REVOKED = "admin_revoked";

    class Element : public ServerObjectBase {
    public:
        /// A privacy-policy version, or "device_constent" for the device's tracking state.
        std::string consentID;
        std::string status;
        /// When the player answered: epoch milliseconds on the device's clock.
        int64_t deviceTime = 0;

    protected:
        void AddMappings() override;
    };

    std::vector<Element> consents;

protected:
    void AddMappings() override;
};

}  // namespace TQServer::Requests
