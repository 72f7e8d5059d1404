/*
 * Fills the ad events from their constructor arguments. Each value is stored under a property
 * type, and the wrappers IfNotEmpty and IfPresent go with texts that may be empty and values that
 * may be absent. An AdImpression is copied over field by field, so a new field there needs a line
 * here to be reported.
 */
#include "core/analytics/events/AdSchemas.h"

#include <limits>

namespace TQAnalytics::Analytics {

AdSchema::AdSchema(const char* name, const std::string& mediator, const std::optional<std::string>& location)
    : ClosedSchema(name) {
    SetDictValue<IfNotEmpty<P::AppAdContext>>(mediator);
    SetDictValue<IfPresent<P::AppAdLocation>>(location);
}

void AdSchema::SetStackCount(int count) {
    // With a count of 0 or less nothing is written, so a count set earlier is not cleared.
    if (count >= 1) SetDictValue<P::AppAdStackCount>(count);
}

AdImpressionSchema::AdImpressionSchema(const char* name, const AdImpression& impression) : ClosedSchema(name) {
    SetDictValue<IfNotEmpty<P::AppAdContext>>(impression.mediatorName);
    SetDictValue<IfNotEmpty<P::AppAdVersion>>(impression.appVersion);
    SetDictValue<IfNotEmpty<P::AppAdUnitID>>(impression.adUnitID);
    SetDictValue<IfNotEmpty<P::AppAdUnitName>>(impression.adUnitName);
    SetDictValue<IfNotEmpty<P::AppAdUnitFormat>>(impression.adUnitFormat);
    SetDictValue<IfNotEmpty<P::AppAdImpressionID>>(impression.impressionID);
    SetDictValue<IfNotEmpty<P::AppAdCurrency>>(impression.currency);
    SetDictValue<IfPresent<P::AppAdPublisherRevenue>>(impression.publisherRevenue);
    SetDictValue<IfNotEmpty<P::AppAdGroupID>>(impression.adGroupID);
    SetDictValue<IfNotEmpty<P::AppAdGroupName>>(impression.adGroupName);
    SetDictValue<IfNotEmpty<P::AppAdGroupType>>(impression.adGroupType);
    SetDictValue<IfPresent<P::AppAdGroupPriority>>(impression.adGroupPriority);
    SetDictValue<IfNotEmpty<P::AppAdCountry>>(impression.country);
    SetDictValue<IfNotEmpty<P::AppAdPrecision>>(impression.precision);
    SetDictValue<IfNotEmpty<P::AppAdNetworkName>>(impression.networkName);
    SetDictValue<IfNotEmpty<P::AppAdNetworkPlacementID>>(impression.networkPlacementID);
    SetDictValue<IfNotEmpty<P::AppAdMopubJson>>(impression.json);
    SetDictValue<IfNotEmpty<P::AppAdUniqueID>>(impression.adUniqueID);
    SetDictValue<IfNotEmpty<P::AppCreativeID>>(impression.creativeID);
    if (const std::optional<int64_t> loadTime = impression.loadTimeMilliseconds) {
        // A load time that does not fit a signed 32-bit integer is reported as -1: 2,147,483,647
        // is sent as it is, 2,147,483,648 becomes -1. An absent time writes nothing at all, so the
        // two cases remain distinct.
        SetDictValue<P::AppAdLoadTime>(*loadTime > std::numeric_limits<int32_t>::max() ? -1 : *loadTime);
    }
}

}  // namespace TQAnalytics::Analytics
