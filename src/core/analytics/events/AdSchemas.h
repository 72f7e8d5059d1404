/*
 * Defines the events for paid ads and promotions in three ways. Simple ones are aliases of
 * ClosedEvent that list their properties in the type. AdSchema events start with a mediator and
 * location and are completed through setters as the ad goes on. Impression events are built in one
 * go from an AdImpression, and differ only in the event name.
 */
#pragma once

#include "core/analytics/events/BaseSchema.h"

/// Events about paid ads and our own promotions.
namespace TQAnalytics::Analytics {

using AdNoFillSchema = ClosedEvent<"no_fill", IfNotEmpty<P::AppAdUnitFormat>>;

using AdTouchesSchema = ClosedEvent<"ad_touches", IfNotEmpty<P::AppAdID>, IfNotEmpty<P::AppAdUniqueID>,
                                    IfNotEmpty<P::AppAdData>, P::AppAdStageIndex, P::AppAdPartitionIndex>;

using XPromoAdSchema =
    ClosedEvent<"xpromo_impression", IfNotEmpty<P::AppAdType>, IfNotEmpty<P::AppAdUniqueID>,
                IfNotEmpty<P::AppCreativeID>, IfNotEmpty<P::AppCreativeTargetGameID>, IfNotEmpty<P::AppCampaignID>,
                IfNotEmpty<P::AppCampaignType>, IfNotEmpty<P::AppCampaignTenjinCampaignName>,
                P::AppCampaignImpressionIndex, P::AppAdImpressionsCount, P::AppCampaignProbability, P::AppCampaignLTV,
                P::AppCampaignBid, P::AppUserLTV, P::AppAdNoFill, P::AppAdSimulation>;

/// Counts the rewarded ads that were offered, until the next pause.
struct RewardAdOfferedSchema : OpenSchema {
    // An open schema, since the count has to be read back and raised after the event was made.
    RewardAdOfferedSchema() : OpenSchema("ad_reward_offered") {}

    int OfferedCount() const { return GetDictValue<P::AppAdValue>(); }
    void SetOfferedCount(int count) { SetDictValue<P::AppAdValue>(count); }

    bool RequiresJoinKey() const override { return false; }
    // The key is the same for every instance, so it can't tell two of these events apart.
    std::string GetUniqueKeyForJoin() const override { return "RewardAdOfferedSchema"; }
};

/// Something that happened to an ad. The three kinds only differ in how they are made, so any can be kept by value as
/// an AdSchema.
class AdSchema : public ClosedSchema {
public:
    // The six interaction setters write the same property, P::AppAdType, so an event describes one
    // interaction. To report "shown" and later "clicked", set the new one on the event before it
    // is sent again.
    void SetInteractionShown() { SetDictValue<P::AppAdType>("shown"); }
    void SetInteractionClicked() { SetDictValue<P::AppAdType>("clicked"); }
    void SetInteractionClosed() { SetDictValue<P::AppAdType>("closed"); }
    void SetInteractionSkipped() { SetDictValue<P::AppAdType>("skipped"); }
    void SetInteractionFailed() { SetDictValue<P::AppAdType>("failed"); }
    void SetInteractionRewarded() { SetDictValue<P::AppAdType>("rewarded"); }
    void SetBidUSD(float bid) { SetDictValue<P::AppAdBid>(bid); }
    void SetAdProvider(const std::string& provider) { SetDictValue<P::AppAdProvider>(provider); }
    // Unlike the provider above, the id goes through IfNotEmpty, as it does in the other ad events
    // here.
    void SetAdUniqueID(const std::string& id) { SetDictValue<IfNotEmpty<P::AppAdUniqueID>>(id); }
    void SetSimulated(bool simulated) { SetDictValue<P::AppAdSimulation>(simulated); }
    void SetImpressionsCount(int count) { SetDictValue<P::AppAdImpressionsCount>(count); }
    /// A count below 1 is left out.
    void SetStackCount(int count);

protected:
    // Protected, so that an event starts as one of the derived kinds, which supply the name. Those
    // kinds must not gain data members: a copy into an AdSchema would cut them off.
    AdSchema(const char* name, const std::string& mediator, const std::optional<std::string>& location);
};

struct AdInterstitialSchema : AdSchema {
    AdInterstitialSchema(const std::string& mediator, const std::optional<std::string>& location)
        : AdSchema("ad_interstitial", mediator, location) {}
};

struct AdRewardSchema : AdSchema {
    AdRewardSchema(const std::string& mediator, const std::optional<std::string>& location)
        : AdSchema("ad_reward", mediator, location) {}
};

struct AdBannerSchema : AdSchema {
    // Takes no location; passing nullopt leaves P::AppAdLocation out.
    explicit AdBannerSchema(const std::string& mediator) : AdSchema("ad_banner", mediator, std::nullopt) {}
};

/// What the mediator knows of one impression. Empty texts and absent numbers are left out of the event.
struct AdImpression {
    // Sent as P::AppAdContext, the property that AdSchema also uses for its mediator.
    std::string mediatorName;
    std::string appVersion;
    std::string adUnitID;
    std::string adUnitName;
    std::string adUnitFormat;
    std::string impressionID;
    std::string currency;
    // Optional so that a revenue of 0 can be told from one that is not known. The same goes for
    // the priority and the load time below.
    std::optional<double> publisherRevenue;
    std::string adGroupID;
    std::string adGroupName;
    std::string adGroupType;
    std::optional<int> adGroupPriority;
    std::string country;
    std::string precision;
    std::string networkName;
    std::string networkPlacementID;
    std::string json;
    std::string adUniqueID;
    std::string creativeID;
    // Wider than what is reported: values above the 32-bit maximum are sent as -1.
    std::optional<int64_t> loadTimeMilliseconds;
};

// Holds the part that does not depend on the event name, so the long list of fields is written
// once for all the names below.
class AdImpressionSchema : public ClosedSchema {
protected:
    AdImpressionSchema(const char* name, const AdImpression& impression);
};

// The name is a template argument, which makes each event a type of its own although the contents
// are the same. A further impression event needs only another alias.
template <Literal NAME>
struct AdImpressionEvent : AdImpressionSchema {
    explicit AdImpressionEvent(const AdImpression& impression) : AdImpressionSchema(NAME.text, impression) {}
};

using AdImpressionStandardSchema = AdImpressionEvent<"ad_impression">;
using AdImpressionEarlySchema = AdImpressionEvent<"ad_impression_early">;
using AdImpressionLoadedSchema = AdImpressionEvent<"ad_impression_loaded">;
using AdImpressionErrorSchema = AdImpressionEvent<"ad_impression_error">;

}  // namespace TQAnalytics::Analytics
