#pragma once

#include <memory>

namespace TQServer::Requests {
class GDPRConsentRecord;
}

namespace TQCore {

/// Whether the player may be tracked for advertising and analytics.
class GDPRAccess {
public:
    virtual ~GDPRAccess() = default;

    virtual bool HasGivenConsent() const = 0;
    virtual bool HasAnsweredGDPR() const = 0;
    /// Whether the player is in a country where consent must be asked for.
    virtual bool DoesGDPRApply() const = 0;
    /// Takes the backend's record of the player's answer; null when it has none.
    virtual void SetConsentRecord(std::shared_ptr<TQServer::Requests::GDPRConsentRecord> record) = 0;
};

}  // namespace TQCore
