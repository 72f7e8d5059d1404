/*
 * Tracks which entry of a campaign is current and how likely it is to be drawn. The constructor
 * sorts the entries and, for a testing campaign, restores the index and the time stamps from the
 * save data. Campaign and GetProbability read that state, and CampaignDisplayed moves it on and
 * saves it again. An ordered campaign saves nothing, so a newly built ad starts at its first
 * entry.
 */
#include "crosspromotion/ads/XPromoAd.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/facade/Vodevudu.h"
#include "core/facade/access/CoreAccess.h"
#include "core/savedata/Buckets.h"
#include "core/utils/TimeUtils.h"
#include "engine/scene/lifetime/AppState.h"

namespace TQXPromo::XPromoAds {

namespace Campaigns = TQServer::Requests::XPromoCampaignExtensions;
namespace Creatives = TQServer::Requests::XPromoCreativeExtensions;
using TQCore::Vodevudu;
using TQCore::SaveData::BucketXPromo;
using TQCore::Utils::TimeUtils::GetEpochTimeSeconds;

namespace {

struct Rotation : Engine::AppState<Rotation> {
    // In seconds and shared by all ads. At 0 an entry is ready again at once.
    int32_t campaignIndexResetTime = 0;
};

}  // namespace

int XPromoAd::BidComparer::Compare(const XPromoAd* x, const XPromoAd* y) {
    const XPromoCampaign* left = x ? x->Campaign() : nullptr;
    const XPromoCampaign* right = y ? y->Campaign() : nullptr;
    if (!left) return right ? -1 : 0;
    if (!right) return 1;
    // Yields 1, 0 or -1: bids of 3 and 5 give 0 - 1 = -1. Sorting by this order puts the lowest
    // bid first, so a caller that wants the highest first must turn it round.
    return (left->bid > right->bid) - (left->bid < right->bid);
}

XPromoAd::XPromoAd(std::shared_ptr<const XPromoCreative> creative, std::vector<XPromoCampaign> campaigns)
    : m_creative(std::move(creative)),
      m_campaigns(std::move(campaigns)),
      m_campaignIndexTimestamps(m_campaigns.size()) {
    // Entries with the same impression index keep the order in which they came, so positions, and
    // the saved stamps tied to them, do not change by chance.
    std::ranges::stable_sort(m_campaigns, {}, &XPromoCampaign::impressionIndex);
    // Throws on an empty list, before IsTestingAd reads the first entry. The id is kept apart
    // because Campaign() can be null later.
    m_campaignID = m_campaigns.at(0).campaignID;
    if (!IsTestingAd()) return;

    const TQCore::CoreAccess& saved = *Vodevudu::Core();
    m_campaignIndex = saved.GetInt(BucketXPromo::CAMPAIGN_INDEX, 0, m_campaignID);
    for (size_t index = 0; index < m_campaigns.size(); ++index) {
        m_campaignIndexTimestamps[index] =
            saved.GetLong(BucketXPromo::CAMPAIGN_INDEX_TIMESTAMP, 0, TimestampKey(index));
    }
}

void XPromoAd::SetCampaignIndexResetTime(int32_t seconds) {
    Rotation::Get().campaignIndexResetTime = seconds;
}

AdType XPromoAd::GetAdType() const {
    return Creatives::GetAdType(*m_creative);
}

CampaignType XPromoAd::GetCampaignType() const {
    return Campaigns::GetCampaignType(m_campaigns.front());
}

bool XPromoAd::IsTestingAd() const {
    return GetCampaignType() == CampaignType::TESTING || GetCampaignType() == CampaignType::BOOST;
}

const XPromoCampaign* XPromoAd::Campaign() const {
    // An ordered ad with three entries ends at index 3, which is past the end and gives null from
    // then on.
    return m_campaignIndex >= 0 && m_campaignIndex < std::ssize(m_campaigns) ? &m_campaigns[m_campaignIndex] : nullptr;
}

float XPromoAd::GetProbability() const {
    if (!Campaign()) return 0;
    // With a rest of 3600 s and a present time of 10000, the limit is 6400: an entry shown at 6400
    // is ready, one shown at 6401 still has probability 0. An entry that was never shown has stamp
    // 0.
    const int64_t restedIfShownBy = GetEpochTimeSeconds() - Rotation::Get().campaignIndexResetTime;
    return m_campaignIndexTimestamps[m_campaignIndex] <= restedIfShownBy ? Campaign()->probability : 0;
}

void XPromoAd::CampaignDisplayed() {
    if (!Campaign()) return;
    // Keeps the old position, since the stamp belongs to the entry just left and not to the new
    // one.
    const auto shown = static_cast<size_t>(m_campaignIndex++);
    if (!IsTestingAd()) return;

    m_campaignIndexTimestamps[shown] = GetEpochTimeSeconds();
    // Wraps round: with three entries, leaving index 2 gives 3, which has no entry, so the index
    // becomes 0. An ordered ad has returned above and stays past its end.
    if (!Campaign()) m_campaignIndex = 0;
    TQCore::CoreAccess& saved = *Vodevudu::Core();
    saved.SetLong(BucketXPromo::CAMPAIGN_INDEX_TIMESTAMP, m_campaignIndexTimestamps[shown], TimestampKey(shown));
    saved.SetInt(BucketXPromo::CAMPAIGN_INDEX, m_campaignIndex, m_campaignID);
}

Platform::JsonTable XPromoAd::GenerateHashTable() const {
    Platform::JsonTable campaigns;
    Platform::JsonTable timestamps;
    for (size_t index = 0; index < m_campaigns.size(); ++index) {
        campaigns.Set(fmt::format("index {}", m_campaigns[index].impressionIndex),
                      Campaigns::GetHashtable(m_campaigns[index]));
        timestamps.Set(fmt::format("timestamp {}", index), m_campaignIndexTimestamps[index]);
    }
    return {{"campaign id", m_campaignID},
            {"campaigns", campaigns},
            {"index", m_campaignIndex},
            {"index timestamps", timestamps},
            {"current campaign", Campaign() ? Campaigns::GetHashtable(*Campaign()) : "none"},
            {"creative", Creatives::GetHashtable(*m_creative)}};
}

std::string XPromoAd::TimestampKey(size_t index) const {
    // The index is the position after sorting: campaign "c7" keeps its first stamp under "c7_0".
    return fmt::format("{}_{}", m_campaignID, index);
}

}  // namespace TQXPromo::XPromoAds
