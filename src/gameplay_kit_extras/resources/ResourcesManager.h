#pragma once

#include <map>
#include <string>

#include "core/scene/MonoSingleton.h"

namespace TQGameplay {

/// Named amounts, such as currencies and materials, kept in the preferences. An id that was never registered throws.
class ResourcesManager final : public TQCore::Utils::MonoSingleton<ResourcesManager> {
public:
    struct Events : Engine::AppState<Events> {
        Engine::Event<const std::string&, int64_t> ResourceValueChanged;
    };
    static void SendResourceValueChanged(const std::string& resource, int64_t newValue) {
        Events::Get().ResourceValueChanged.Raise(resource, newValue);
    }

    /// Throws for an id that is registered already.
    void RegisterResource(const std::string& resourceId);
    int64_t GetResource(const std::string& resourceId) const;
    void Add(const std::string& resourceId, int64_t value);
    /// Takes an unregistered id too.
    void OverrideValue(const std::string& resourceId, int64_t newValue);
    bool CanAfford(const std::string& resourceId, int64_t cost) const { return GetResource(resourceId) >= cost; }
    bool Purchase(const std::string& resourceId, int64_t cost);

private:
    std::map<std::string, int64_t> m_resourcesValues;
};

}  // namespace TQGameplay
