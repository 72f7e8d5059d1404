#pragma once

#include <vector>

#include "platform/data/Json.h"
#include "services/analytics/AnalyticProviderLocalStorage.h"
#include "services/analytics/BaseProvider.h"

namespace TQAnalytics::Analytics {

/// Uploads events in batches through the backend client's queue, which retries them. Nothing is sent while the app is
/// suspended; what is left at quit is stored, and goes with the next run's first batch.
class FirehoseProvider final : public BaseProvider {
public:
    FirehoseProvider() { m_localStorage.Initialise(); }

    /// Outside the live environment, batches are discarded.
    static bool ShouldSendEvents();

    void AppSuspendHasBegun(bool suspend) override { m_suspended = suspend; }
    void AppWillQuit() override;

private:
    void LogEventInternal(BaseSchema& event) override;
    void FlushCache();
    void SendEventsToHTTP(std::vector<Platform::JsonTable> batch);

    AnalyticProviderLocalStorage m_localStorage;
    std::vector<Platform::JsonTable> m_cache;
    bool m_suspended = false;
};

}  // namespace TQAnalytics::Analytics
