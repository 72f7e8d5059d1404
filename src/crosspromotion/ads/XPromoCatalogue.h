#pragma once

#include <array>
#include <string_view>

#include "crosspromotion/ads/XPromoAd.h"

namespace TQXPromo::XPromoAds {

inline constexpr std::array AD_TYPES{AdType::INTERSTITIAL, AdType::REWARD, AdType::BANNER, AdType::BIG_BANNER};

std::string_view NameOf(AdType type);

/// The ads of the backend's last answer, by type, and the draw among them.
class XPromoCatalogue {
public:
    using Creatives = std::vector<std::shared_ptr<const XPromoCreative>>;

    void Clear() { m_ads = {}; }
    /// Adds one ad for each campaign whose creative is known. False, with nothing added, when two creatives share an
    /// id.
    bool Add(const XPromoStruct& campaigns, const Creatives& creatives);
    void Remove(const AdPtr& ad);

    /// Testing ads that bid above the best ordered ad take their chance before it; it takes the rest. Without an
    /// ordered ad, the testing ads' probabilities are their weights. Null when nothing is on offer.
    AdPtr Draw(AdType type);
    AdPtr Find(std::string_view campaignID) const;

    bool AvailableOrderedAdExists(AdType type) const;
    float GetTestingAdsProbabilitiesSum(AdType type) const;

    Platform::JsonTable GenerateHashTable() const;

private:
    float GetRandomProbability(AdType type) const;
    std::vector<AdPtr>& AdsOf(AdType type) { return m_ads.at(static_cast<size_t>(type)); }
    const std::vector<AdPtr>& AdsOf(AdType type) const { return m_ads.at(static_cast<size_t>(type)); }

    std::array<std::vector<AdPtr>, AD_TYPES.size()> m_ads;
};

}  // namespace TQXPromo::XPromoAds
