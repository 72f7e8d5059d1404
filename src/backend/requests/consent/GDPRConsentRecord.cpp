/*
 * Maps a consent record and its entries to the backend's keys. The entry fields are marked
 * uploadable, and the list in the record is not; GDPROptions sends entries on their own.
 */
#include "backend/requests/consent/GDPRConsentRecord.h"

#include "backend/objects/AddMapping.h"

namespace TQServer::Requests {

void GDPRConsentRecord::Element::AddMappings() {
    AddMapping("consent_id", &Element::consentID, UPLOADABLE);
    AddMapping("status", &Element::status, UPLOADABLE);
    AddMapping("device_time", &Element::deviceTime, UPLOADABLE);
}

void GDPRConsentRecord::AddMappings() {
    ServerObjectDocument::AddMappings();
    AddMapping("consents", &GDPRConsentRecord::consents);
}

}  // namespace TQServer::Requests
