/*
 * Sends consent entries as a PUT request whose "consent_list" argument holds one table for each
 * entry, in the order given.
 */
#include "backend/requests/consent/GDPR.h"

namespace TQServer::Requests::GDPR {

void GDPROptions::UpdateArgs(Platform::JsonTable& args) const {
    BaseOptions::UpdateArgs(args);
    Platform::JsonList entries;
    // The element is copied on purpose: m_consentList is const inside this method, while the copy
    // can be modified.
    for (GDPRConsentRecord::Element element : m_consentList) entries.emplace_back(element.GenerateHashTable(true));
    args.Set("consent_list", std::move(entries));
}

void Update(const GDPROptions& options, Server::QueueCallbacks callbacks) {
    Submit({.method = "PUT",
            .endpoint = "gdpr",
            .action = "consent",
            .retryRequestFromDisk = true,
            .ignoreFrozenRequestsFlag = true},
           options, std::move(callbacks));
}

}  // namespace TQServer::Requests::GDPR
