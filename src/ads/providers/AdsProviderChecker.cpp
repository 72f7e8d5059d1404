/*
 * Goes through the names in order and returns a copy of the first that passes the check, or
 * nothing if none does.
 */
#include "ads/providers/AdsProviderChecker.h"

#include <algorithm>

#include "ads/providers/AdsProviderMAX.h"

namespace TQAds::Ads::AdsProviderChecker {

bool CheckProvider(const std::string& provider) {
    return provider == AdsProviderMAX::PROVIDER_NAME && AdsProviderMAX::CanUseProvider();
}

std::optional<std::string> GetAvailableProvider(const std::vector<std::string>& providers) {
    // Order is preference: names that fail are passed over.
    const auto usable = std::ranges::find_if(providers, CheckProvider);
    return usable == providers.end() ? std::nullopt : std::optional(*usable);
}

}  // namespace TQAds::Ads::AdsProviderChecker
