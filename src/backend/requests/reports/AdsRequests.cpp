/*
 * Turns one ad impression into a POST to "mopub-impressions". The options hold the values,
 * UpdateArgs writes them under the backend's keys, and Submit takes both.
 */
#include "backend/requests/reports/AdsRequests.h"

namespace TQServer::Requests::AdsRequests {

MopubILDROptions::MopubILDROptions(std::string vendorID, std::string impressionData, std::string adUniqueID,
                                   int64_t deviceTime)
    : m_vendorID(std::move(vendorID)),
      m_impressionData(std::move(impressionData)),
      m_adUniqueID(std::move(adUniqueID)),
      m_deviceTime(deviceTime) {}

void MopubILDROptions::UpdateArgs(Platform::JsonTable& args) const {
    BaseOptions::UpdateArgs(args);
    // The keys differ from the member names: the impression data goes out as "ildr_response" and
    // the ad's unique id as "client_unique_id".
    args.Set("vendor_id", m_vendorID);
    args.Set("ildr_response", m_impressionData);
    args.Set("device_time_ms", m_deviceTime);
    args.Set("client_unique_id", m_adUniqueID);
}

void MopubILRD(const MopubILDROptions& options, Server::QueueCallbacks callbacks) {
    Submit({.method = "POST", .endpoint = "mopub-impressions"}, options, std::move(callbacks));
}

}  // namespace TQServer::Requests::AdsRequests
