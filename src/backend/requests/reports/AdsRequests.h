#pragma once

#include "backend/requests/BaseOptions.h"

namespace TQServer::Requests::AdsRequests {

class MopubILDROptions : public BaseOptions {
public:
    /// `impressionData` is JSON text, and is sent as that text.
    MopubILDROptions(std::string vendorID, std::string impressionData, std::string adUniqueID, int64_t deviceTime);

    void UpdateArgs(Platform::JsonTable& args) const override;

private:
    std::string m_vendorID;
    std::string m_impressionData;
    std::string m_adUniqueID;
    int64_t m_deviceTime;
};

/// Reports one ad impression with its revenue data.
void MopubILRD(const MopubILDROptions& options, Server::QueueCallbacks callbacks = {});

}  // namespace TQServer::Requests::AdsRequests
