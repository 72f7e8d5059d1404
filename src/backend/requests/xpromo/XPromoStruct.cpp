/*
 * Maps the promotion campaigns and the limits that come with them to the backend's keys. An
 * XPromoStruct holds two lists of XPromoCampaign, each entry of which is a document with mappings
 * of its own. The campaign type stays a text in the document and is translated by GetCampaignType
 * when asked for.
 */
#include "backend/requests/xpromo/XPromoStruct.h"

#include "backend/objects/AddMapping.h"
#include "backend/requests/xpromo/PlainRecord.h"

namespace TQServer::Requests {

void XPromoCampaign::AddMappings() {
    ServerObjectDocument::AddMappings();
    // Some members have other names than their keys: "max_bid" fills `bid`, and
    // "xpromo_campaign_impression_index" fills `impressionIndex`. GetHashtable shows the member
    // names, so its output can't be matched to the backend's answer key by key.
    AddMapping("xpromo_creative_id", &XPromoCampaign::creativeID);
    AddMapping("xpromo_campaign_id", &XPromoCampaign::campaignID);
    AddMapping("campaign_type", &XPromoCampaign::type);
    AddMapping("click_url", &XPromoCampaign::clickUrl);
    AddMapping("tenjin_campaign_name", &XPromoCampaign::tenjinCampaignName);
    AddMapping("xpromo_campaign_impression_index", &XPromoCampaign::impressionIndex);
    AddMapping("probability", &XPromoCampaign::probability);
    AddMapping("min_ltv", &XPromoCampaign::minLtv);
    AddMapping("max_bid", &XPromoCampaign::bid);
}

void XPromoStruct::AddMappings() {
    ServerObjectDocument::AddMappings();
    AddMapping("current_ltv", &XPromoStruct::currentLtv);
    AddMapping("max_impressions_per_session", &XPromoStruct::maxImpressionsPerSession);
    AddMapping("impression_cooldown_count", &XPromoStruct::cooldownCount);
    AddMapping("impression_cooldown_ms", &XPromoStruct::cooldownMs);
    // Both lists have the same element type, so only the key tells an ordered entry from a
    // weighted one; `type` is a separate value that nothing here checks against the list.
    AddMapping("ordered_campaigns", &XPromoStruct::orderedCampaigns);
    AddMapping("weighted_campaigns", &XPromoStruct::weightedCampaigns);
}

namespace XPromoCampaignExtensions {

CampaignType GetCampaignType(const XPromoCampaign& campaign) {
    // The backend's text for ORDERED is "ml", which the enumerator's name does not suggest.
    if (campaign.type == "ml") return CampaignType::ORDERED;
    if (campaign.type == "testing") return CampaignType::TESTING;
    if (campaign.type == "boost") return CampaignType::BOOST;
    // Any other text, an empty one included, counts as disabled. The comparison is case-sensitive,
    // so "Boost" ends up here too.
    return CampaignType::DISABLED;
}

Platform::Json GetHashtable(const XPromoCampaign& campaign) {
    return AsReadFromWire(PlainRecord(campaign, {{"creativeID", campaign.creativeID},
                                                 {"campaignID", campaign.campaignID},
                                                 {"type", campaign.type},
                                                 {"clickUrl", campaign.clickUrl},
                                                 {"tenjinCampaignName", campaign.tenjinCampaignName},
                                                 {"impressionIndex", campaign.impressionIndex},
                                                 {"probability", campaign.probability},
                                                 {"minLtv", campaign.minLtv},
                                                 {"bid", campaign.bid}}));
}

}  // namespace XPromoCampaignExtensions
}  // namespace TQServer::Requests
