/*
 * Turns each logged event into a table, stores it, and then raises it, so listeners already find
 * it in `LoggedEvents`.
 */
#include "services/analytics/DebugProvider.h"

#include "core/analytics/events/BaseSchema.h"

namespace TQAnalytics::Analytics {

void DebugProvider::LogEventInternal(BaseSchema& event) {
    const Platform::JsonTable table = event.GetDataHastable();
    m_events.push_back(table);
    Events::Get().DebugAnalyticSent.Raise(table);
}

}  // namespace TQAnalytics::Analytics
