#pragma once

#include <vector>

#include "platform/data/Json.h"

namespace TQAnalytics::Analytics {

/// Events that wait in the saved values for a later run to send them.
class AnalyticProviderLocalStorage {
public:
    void Initialise();

    /// Entries that are no longer readable are skipped.
    std::vector<Platform::JsonTable> GetAllEventsFromStorage(bool clear);
    std::vector<Platform::JsonTable> GetAllEvents(bool clear) { return GetAllEventsFromStorage(clear); }
    /// Appends to those that are there.
    void SaveEvents(const std::vector<Platform::JsonTable>& events);

private:
    int m_pageCount = 0;
};

}  // namespace TQAnalytics::Analytics
