/*
 * Sends a single consent answer as a list of one entry. No callbacks are passed, so the caller
 * does not learn whether the update succeeded.
 */
#include "backend/requests/consent/GDPRServer.h"

#include "backend/requests/consent/GDPR.h"

namespace TQServer::Requests {

void GDPRServer::SendUpdatedGDPRAgreed(const std::string& version, bool agreed, int64_t time) {
    GDPRConsentRecord::Element entry;
    entry.consentID = version;
    entry.status = agreed ? GDPRConsentRecord::CONSENTED : GDPRConsentRecord::REFUSED;
    entry.deviceTime = time;
    GDPR::Update(GDPR::GDPROptions({entry}));
}

}  // namespace TQServer::Requests
