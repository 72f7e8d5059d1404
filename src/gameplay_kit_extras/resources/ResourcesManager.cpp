/*
 * Keeps named amounts in a map and writes changes through to the preferences. RegisterResource
 * loads the saved amount, or 0. Add and Purchase work out a new amount from the map and hand it to
 * OverrideValue, which stores it in both places.
 */
#include "gameplay_kit_extras/resources/ResourcesManager.h"

#include "gameplay_kit/progress/PreferencesExtension.h"
#include "platform/data/Saturating.h"

namespace TQGameplay {
namespace {

constexpr auto PREFS_RESOURCE = "Resource_";

}  // namespace

REGISTER_COMPONENT(ResourcesManager);

void ResourcesManager::RegisterResource(const std::string& resourceId) {
    const int64_t value = PreferencesExtension::GetLong(PREFS_RESOURCE + resourceId, 0);
    // An existing entry is left as it is by emplace, so a second registration throws without
    // changing the amount.
    if (!m_resourcesValues.emplace(resourceId, value).second) {
        throw std::invalid_argument("the resource " + resourceId + " is registered already");
    }
    SendResourceValueChanged(resourceId, value);
}

int64_t ResourcesManager::GetResource(const std::string& resourceId) const {
    const auto resource = m_resourcesValues.find(resourceId);
    if (resource == m_resourcesValues.end()) throw std::out_of_range("there is no resource " + resourceId);
    return resource->second;
}

void ResourcesManager::Add(const std::string& resourceId, int64_t value) {
    OverrideValue(resourceId, Platform::SaturatingAdd(GetResource(resourceId), value));
}

void ResourcesManager::OverrideValue(const std::string& resourceId, int64_t newValue) {
    PreferencesExtension::SetLong(PREFS_RESOURCE + resourceId, newValue);
    // An id new to the map counts as registered from here on, so a later RegisterResource for it
    // throws.
    m_resourcesValues.insert_or_assign(resourceId, newValue);
    // Raised last, so a listener that asks for the amount gets the new one.
    SendResourceValueChanged(resourceId, newValue);
}

bool ResourcesManager::Purchase(const std::string& resourceId, int64_t cost) {
    if (!CanAfford(resourceId, cost)) return false;
    OverrideValue(resourceId, Platform::SaturatingSubtract(GetResource(resourceId), cost));
    return true;
}

}  // namespace TQGameplay
