#pragma once

#include <optional>
#include <string>
#include <vector>

/// Picks a provider from a waterfall of names.
namespace TQAds::Ads::AdsProviderChecker {

/// Whether the name, spelt exactly so, is that of a provider that can be used.
bool CheckProvider(const std::string& provider);
/// The first usable name.
std::optional<std::string> GetAvailableProvider(const std::vector<std::string>& providers);

}  // namespace TQAds::Ads::AdsProviderChecker
