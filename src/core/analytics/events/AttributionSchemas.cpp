/*
 * Supplies the boot count for the event that marks the AppsFlyer start.
 */
#include "core/analytics/events/AttributionSchemas.h"

#include "core/facade/Vodevudu.h"
#include "core/facade/access/CoreAccess.h"
#include "core/stats/UseStatsManager.h"

namespace TQAnalytics::Analytics {
namespace {

std::optional<int> BootCount() {
    const auto* core = TQCore::Vodevudu::Core();
    // An absent count must stay distinct from a count of 0: IfPresent turns nullopt into null, and
    // Record then leaves the key out.
    if (!core || !core->GetUseStats()) return std::nullopt;
    return core->GetUseStats()->GetNumberOfBoots();
}

}  // namespace

AppsFlyerStartCalledSchema::AppsFlyerStartCalledSchema() : ClosedEvent(BootCount()) {}

}  // namespace TQAnalytics::Analytics
