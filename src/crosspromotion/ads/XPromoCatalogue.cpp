/*
 * Groups the backend's campaign entries into ads, files them by type and draws one by bid and
 * chance. Add builds the lists, and Draw sorts the list of one type and walks it from the highest
 * bid down. The number it compares against comes from GetRandomProbability, which scales it to
 * suit the ads on offer. Used-up ads stay in the lists but are passed over.
 */
#include "crosspromotion/ads/XPromoCatalogue.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/loop/Random.h"

namespace TQXPromo::XPromoAds {

std::string_view NameOf(AdType type) {
    constexpr std::array NAMES{"INTERSTITIAL", "REWARD", "BANNER", "BIG_BANNER"};
    // The names rely on the numeric values of AdType, as AdsOf does; a value outside the table
    // throws.
    return NAMES.at(static_cast<size_t>(type));
}

bool XPromoCatalogue::Add(const XPromoStruct& campaigns, const Creatives& creatives) {
    Platform::OrderedMap<std::string, std::shared_ptr<const XPromoCreative>> creativesById;
    for (const auto& creative : creatives) {
        // Checked before an ad is built, so a rejected answer leaves the lists as they were.
        if (!creativesById.TryAdd(creative->objectID, creative)) return false;
    }

    Platform::OrderedMap<std::string, std::vector<XPromoCampaign>> entriesByCampaign;
    for (const auto* list : {&campaigns.orderedCampaigns, &campaigns.weightedCampaigns}) {
        // Entries of both lists that share a campaign id end up in one ad. A group is created
        // together with its first entry, so none is empty, as XPromoAd requires.
        for (const XPromoCampaign& entry : *list) entriesByCampaign.FindOrAdd(entry.campaignID).push_back(entry);
    }

    for (auto& [campaignID, entries] : entriesByCampaign) {
        // The first entry's creative stands for the whole campaign; it is read before the entries
        // are moved away.
        const auto* creative = creativesById.Find(entries.front().creativeID);
        if (!creative) continue;
        const auto ad = std::make_shared<XPromoAd>(*creative, std::move(entries));
        AdsOf(ad->GetAdType()).push_back(ad);
    }
    return true;
}

void XPromoCatalogue::Remove(const AdPtr& ad) {
    std::erase(AdsOf(ad->GetAdType()), ad);
}

// Say an ordered ad bids 5 and testing ads bid 8 and 3, with probabilities 0.2 and 0.1. A drawn
// 0.15 is below 0.2 and picks the ad that bids 8; a drawn 0.25 passes it and reaches the ordered
// ad. The one that bids 3 is not reached.
AdPtr XPromoCatalogue::Draw(AdType type) {
    const float drawn = GetRandomProbability(type);
    std::ranges::stable_sort(AdsOf(type), [](const AdPtr& a, const AdPtr& b) {
        return XPromoAd::BidComparer::Compare(a.get(), b.get()) > 0;
    });

    float passed = 0;
    for (const AdPtr& ad : AdsOf(type)) {
        if (!ad->Campaign()) continue;
        if (ad->GetCampaignType() == CampaignType::ORDERED) return ad;
        if (!ad->IsTestingAd()) continue;
        // A resting ad adds 0 and so cannot win.
        passed += ad->GetProbability();
        if (drawn < passed) return ad;
    }
    return nullptr;
}

AdPtr XPromoCatalogue::Find(std::string_view campaignID) const {
    for (const auto& ads : m_ads) {
        for (const AdPtr& ad : ads) {
            // Compares the current entry, so a used-up ad is not found.
            if (ad->Campaign() && ad->Campaign()->campaignID == campaignID) return ad;
        }
    }
    return nullptr;
}

bool XPromoCatalogue::AvailableOrderedAdExists(AdType type) const {
    return std::ranges::any_of(
        AdsOf(type), [](const AdPtr& ad) { return ad->Campaign() && ad->GetCampaignType() == CampaignType::ORDERED; });
}

float XPromoCatalogue::GetTestingAdsProbabilitiesSum(AdType type) const {
    float sum = 0;
    for (const AdPtr& ad : AdsOf(type)) {
        if (ad->IsTestingAd()) sum += ad->GetProbability();
    }
    return sum;
}

float XPromoCatalogue::GetRandomProbability(AdType type) const {
    const float uniform = Engine::Random::Value();
    const float sum = GetTestingAdsProbabilitiesSum(type);
    // Scaled when the testing ads must share the whole range. Weights of 0.1 and 0.3 without an
    // ordered ad turn a uniform 0.5 into 0.2, which falls to the second, so they win in the ratio
    // 1 to 3. Otherwise the number stays unscaled, and what the sum leaves up to 1 goes to the
    // ordered ad.
    return sum > 1 || !AvailableOrderedAdExists(type) ? uniform * sum : uniform;
}

Platform::JsonTable XPromoCatalogue::GenerateHashTable() const {
    Platform::JsonTable table;
    for (const AdType type : AD_TYPES) {
        Platform::JsonTable ads;
        for (const AdPtr& ad : AdsOf(type)) {
            // The running number keeps the rows apart when creatives share a name.
            ads.Set(fmt::format("{}. {}", ads.size(), ad->Creative().name), ad->GenerateHashTable());
        }
        table.Set(fmt::format("{} ({})", NameOf(type), AdsOf(type).size()), ads);
    }
    return table;
}

}  // namespace TQXPromo::XPromoAds
