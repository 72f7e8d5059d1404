/*
 * Posts a list of events to "analytics_events", with the options supplying the body.
 */
#include "backend/requests/reports/ServerAnalytics.h"

namespace TQServer::Requests::ServerAnalytics {

void AnalyticsOptions::UpdateArgs(Platform::JsonTable& args) const {
    BaseOptions::UpdateArgs(args);
    args.Set("events", m_events);
    // The key is written only when the flag is set; it is left out rather than sent as false.
    if (m_forceRecordAnalytics) args.Set("force_record_analytics", true);
}

void Send(const AnalyticsOptions& options, Server::QueueCallbacks callbacks) {
    Submit({.method = "POST",
            .endpoint = "analytics_events",
            .retryRequestFromDisk = true,
            .ignoreFrozenRequestsFlag = true},
           options, std::move(callbacks));
}

}  // namespace TQServer::Requests::ServerAnalytics
