/*
 * Answers ray and overlap questions from the colliders' solids, asking the physics world only for
 * its list and its obstacle test.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/internal/BulletShapes.h"
#include "engine/physics/internal/PhysicsWorld.h"

namespace Engine::Physics {

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, int32_t layerMask) {
    const std::vector<RayHit> hits = RaycastAll(ray, maxDistance, layerMask);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance, int32_t layerMask) {
    std::vector<RayHit> hits;
    for (Collider* collider : PhysicsWorld::Get().Colliders()) {
        // Shifting brings the layer's bit to the bottom: a mask of 4 passes layer 2 only, since 4
        // >> 2 is 1.
        if (!((layerMask >> collider->Object().Layer()) & 1) || !PhysicsWorld::IsObstacle(*collider)) continue;
        const auto entry = collider->WorldSolid().Intersect(ray);
        if (!entry || entry->distance > maxDistance) continue;
        hits.push_back({collider, ray.PointAt(entry->distance), entry->normal, entry->distance});
    }
    // Equal distances keep the order of the collider list. Raycast relies on the nearest being at
    // the front.
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

std::optional<Penetration> ComputePenetration(const Collider& moved, const Collider& other) {
    return Penetrate(moved.WorldSolid(), other.WorldSolid());
}

}  // namespace Engine::Physics
