/*
 * Adds one to a count kept in the save data, and logs an event named after the count when it
 * reaches a multiple of five.
 */
#include "ads/AdsWatchedTracker.h"

#include <fmt/format.h>

#include "core/facade/Vodevudu.h"
#include "core/facade/access/CoreAccess.h"
#include "core/savedata/Buckets.h"
#include "engine/scene/lifetime/AppState.h"
#include "platform/sdk/Sdks.h"

void AdsWatchedTracker::AdWatchedEvent() {
    constexpr auto KEY = TQCore::SaveData::BucketAds::ADS_WATCHED;
    constexpr int REPORT_EVERY = 5;

    TQCore::CoreAccess& core = *TQCore::Vodevudu::Core();
    const int count = core.GetInt(KEY, 0) + 1;
    // A saved 4 becomes 5 and logs ads_watched_5; 6 to 9 log nothing.
    if (count % REPORT_EVERY == 0)
        Engine::State<Platform::AnalyticsSdk>().LogEvent(fmt::format("ads_watched_{}", count));
    core.SetInt(KEY, count);
}
