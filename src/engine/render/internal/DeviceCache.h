#pragma once

#include <memory>
#include <unordered_map>

#include "engine/scene/lifetime/Handle.h"

namespace Engine {

/// Keeps the graphics device's copy of an object for as long as the object lives.
template <class Copy>
class DeviceCache {
public:
    /// Default-constructed on first use.
    Copy& For(const Tracked& original) {
        Entry& entry = m_entries[&original];
        if (entry.life.expired()) entry = {original.Life(), std::make_unique<Copy>()};
        return *entry.copy;
    }

    void Sweep() {
        std::erase_if(m_entries, [](const auto& item) { return item.second.life.expired(); });
    }

private:
    struct Entry {
        std::weak_ptr<const void> life;
        std::unique_ptr<Copy> copy;
    };

    std::unordered_map<const Tracked*, Entry> m_entries;
};

}  // namespace Engine
