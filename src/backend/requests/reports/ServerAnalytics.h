#pragma once

#include "backend/requests/BaseOptions.h"

namespace TQServer::Requests::ServerAnalytics {

class AnalyticsOptions : public BaseOptions {
public:
    AnalyticsOptions(Platform::JsonList events, bool forceRecordAnalytics)
        : m_events(std::move(events)), m_forceRecordAnalytics(forceRecordAnalytics) {}

    void UpdateArgs(Platform::JsonTable& args) const override;

private:
    Platform::JsonList m_events;
    bool m_forceRecordAnalytics;
};

/// Uploads a batch of events, signed. The request outlives a restart and a freeze.
void Send(const AnalyticsOptions& options, Server::QueueCallbacks callbacks = {});

}  // namespace TQServer::Requests::ServerAnalytics
