#pragma once

#include "backend/objects/ServerObjectDocument.h"

namespace TQServer::Requests {

/// One entry of a campaign: which creative to show for it, and on what terms.
class XPromoCampaign : public ServerObjectDocument {
public:
    std::string creativeID;
    std::string campaignID;
    std::string type;
    std::string clickUrl;
    std::string tenjinCampaignName;
    /// The entry's place in its campaign's rotation.
    int32_t impressionIndex = 0;
    float probability = 0;
    /// The ad revenue that the player must have brought in before the bid counts.
    float minLtv = 0;
    float bid = 0;

protected:
    void AddMappings() override;
};

/// The campaigns that are open to this player.
class XPromoStruct : public ServerObjectDocument {
public:
    float currentLtv = 0;
    int32_t maxImpressionsPerSession = 0;
    int32_t cooldownCount = 0;
    int32_t cooldownMs = 0;
    std::vector<XPromoCampaign> orderedCampaigns;
    std::vector<XPromoCampaign> weightedCampaigns;

protected:
    void AddMappings() override;
};

namespace XPromoCampaignExtensions {

enum class CampaignType { ORDERED, TESTING, BOOST, DISABLED };

CampaignType GetCampaignType(const XPromoCampaign& campaign);
/// For debugging: the members under their own names.
Platform::Json GetHashtable(const XPromoCampaign& campaign);

}  // namespace XPromoCampaignExtensions
}  // namespace TQServer::Requests
