/*
 * Keeps analytics events in the saved values as numbered pages, one JSON text per event, next to a
 * count that says how many pages are valid. `Initialise` has to run before the other methods,
 * since a count left at 0 would make `SaveEvents` write over page 0. Reading walks the pages from
 * 0 up to the count.
 */
#include "services/analytics/AnalyticProviderLocalStorage.h"

#include "core/facade/Vodevudu.h"
#include "core/facade/access/CoreAccess.h"
#include "core/json/JsonSerializer.h"
#include "core/savedata/Buckets.h"
#include "platform/diagnostics/Log.h"

namespace TQAnalytics::Analytics {
namespace {

using Bucket = TQCore::SaveData::BucketAnalyticsProviderLocalStorage;
using TQCore::Vodevudu;
namespace JsonSerializer = TQCore::Utils::JsonSerializer;

/// A damaged page is taken from the save before, as every saved text is; empty when no copy decodes.
Platform::JsonTable ReadPage(int page) {
    Platform::JsonTable event;
    Vodevudu::Core()->DecodeSavedText(Bucket::ITEM_JSON, std::to_string(page),
                                      [&](std::string_view text) { event = TQCore::SaveData::ReadObject(text); });
    return event;
}

}  // namespace

void AnalyticProviderLocalStorage::Initialise() {
    m_pageCount = Vodevudu::Core()->GetInt(Bucket::ITEM_COUNT, 0);
}

std::vector<Platform::JsonTable> AnalyticProviderLocalStorage::GetAllEventsFromStorage(bool clear) {
    std::vector<Platform::JsonTable> events;
    for (int page = 0; page < m_pageCount; ++page) {
        Platform::JsonTable event = ReadPage(page);
        if (!event.empty()) events.push_back(std::move(event));
    }
    // Clearing only resets the count. The old texts stay where they are until later saves reuse
    // their page numbers, starting from 0.
    if (clear) {
        m_pageCount = 0;
        Vodevudu::Core()->SetInt(Bucket::ITEM_COUNT, 0);
    }
    return events;
}

// With a count of 3, two new events go to pages 3 and 4, and the stored count becomes 5.
void AnalyticProviderLocalStorage::SaveEvents(const std::vector<Platform::JsonTable>& events) {
    for (const Platform::JsonTable& event : events) {
        const std::string page = std::to_string(m_pageCount++);
        Engine::Guarded("storing an analytics event", [&] {
            Vodevudu::Core()->SetString(Bucket::ITEM_JSON, JsonSerializer::JsonEncode(event), page);
        });
    }
    // Written once, after all pages.
    Vodevudu::Core()->SetInt(Bucket::ITEM_COUNT, m_pageCount);
}

}  // namespace TQAnalytics::Analytics
