#pragma once

#include <memory>

#include "backend/requests/xpromo/XPromoCreative.h"
#include "backend/requests/xpromo/XPromoStruct.h"

namespace TQXPromo::XPromoAds {

using TQServer::Requests::XPromoCampaign;
using TQServer::Requests::XPromoCreative;
using TQServer::Requests::XPromoStruct;
using TQServer::Requests::XPromoCampaignExtensions::CampaignType;
using TQServer::Requests::XPromoCreativeExtensions::AdType;

/// One creative with the entries of one campaign, which take turns. An ordered campaign runs through its entries once.
/// A testing one goes round, also across runs, and each entry rests for a while after it was shown.
class XPromoAd {
public:
    struct BidComparer {
        /// By the bids of the current entries; an ad without one is the lowest.
        static int Compare(const XPromoAd* x, const XPromoAd* y);
    };

    /// There must be at least one entry.
    XPromoAd(std::shared_ptr<const XPromoCreative> creative, std::vector<XPromoCampaign> campaigns);

    /// How long the entries of every testing campaign rest.
    static void SetCampaignIndexResetTime(int32_t seconds);

    const XPromoCreative& Creative() const { return *m_creative; }
    AdType GetAdType() const;
    CampaignType GetCampaignType() const;
    bool IsTestingAd() const;

    /// The current entry; null when they are used up.
    const XPromoCampaign* Campaign() const;
    /// That of the current entry, or 0 while it rests.
    float GetProbability() const;
    /// Moves on to the next entry.
    void CampaignDisplayed();

    Platform::JsonTable GenerateHashTable() const;

private:
    std::string TimestampKey(size_t index) const;

    std::shared_ptr<const XPromoCreative> m_creative;
    std::vector<XPromoCampaign> m_campaigns;
    std::string m_campaignID;
    int32_t m_campaignIndex = 0;
    std::vector<int64_t> m_campaignIndexTimestamps;
};

using AdPtr = std::shared_ptr<XPromoAd>;

}  // namespace TQXPromo::XPromoAds
