#pragma once

#include "backend/requests/BaseOptions.h"
#include "backend/requests/consent/GDPRConsentRecord.h"

namespace TQServer::Requests::GDPR {

class GDPROptions : public BaseOptions {
public:
    explicit GDPROptions(std::vector<GDPRConsentRecord::Element> consentList) : m_consentList(std::move(consentList)) {}

    void UpdateArgs(Platform::JsonTable& args) const override;

private:
    std::vector<GDPRConsentRecord::Element> m_consentList;
};

/// Writes entries into the player's consent record. The request outlives a restart and a freeze.
void Update(const GDPROptions& options, Server::QueueCallbacks callbacks = {});

}  // namespace TQServer::Requests::GDPR
