#pragma once

#include <optional>
#include <set>
#include <vector>

#include "engine/Engine.h"

namespace Engine {

class Collider;
struct PhysicsSettings;

/// Tells trigger listeners what has entered. A pair is looked at again only when one of the two has moved.
class TriggerWatch {
public:
    void Add(Collider& collider) { m_watched.push_back({&collider}); }
    void Remove(const Collider& collider);
    void Step(const PhysicsSettings& settings);

private:
    struct Watched {
        Collider* collider;
        std::optional<uint32_t> poseVersion;
        bool moved = true;
    };

    /// Notes whether the two overlap; true when they did not before.
    bool Enters(const Collider& trigger, const Collider& other, const PhysicsSettings& settings);

    std::vector<Watched> m_watched;
    std::set<std::pair<const Collider*, const Collider*>> m_overlaps;
};

}  // namespace Engine
