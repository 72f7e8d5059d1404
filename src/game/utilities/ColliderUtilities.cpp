/*
 * Picks random points inside colliders or bounds, and tells whether an object overlaps others
 * already placed. The overlap test runs from cheap to costly: distance first, then collider type,
 * then the physics query.
 */
#include "game/utilities/ColliderUtilities.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "platform/diagnostics/Log.h"

namespace Trackmire {

using Engine::Collider;
using Engine::SceneObject;
using Engine::Vec3;

Vec3 ColliderExtension::RandomPointInSphere(const Engine::SphereCollider& collider) {
    const SceneObject& object = collider.Object();
    // The x scale stands for all three axes: a radius of 2 at scale 3 reaches 6 units from the
    // object's position.
    return object.Position() + Engine::Random::InsideUnitSphere() * (collider.Radius() * object.LocalScale().x);
}

Vec3 ColliderExtension::RandomPointInBounds(const Engine::Bounds& bounds) {
    Vec3 point;
    for (int axis = 0; axis < 3; ++axis) point[axis] = Engine::Random::Range(bounds.min[axis], bounds.max[axis]);
    return point;
}

bool CollisionHelper::DoesIntersectWithOtherSpawnedObjects(
    const SceneObject& target, const std::vector<Engine::Handle<SceneObject>>& objectsToCheck, float distance) {
    const auto* own = target.GetComponent<Collider>();
    // The search stops at the first overlap, so later objects are not examined.
    return !own || std::ranges::any_of(objectsToCheck, [&](const auto& object) {
        // The target may be in the list itself and would otherwise overlap itself.
        if (!object || object.Get() == &target) return false;
        const Vec3 apart = object->Position() - target.Position();
        const auto* other = object->template GetComponent<Collider>();
        // Squares are compared to save a root: for a distance of 3 the limit is 9, and an object
        // exactly that far is skipped.
        if (!other || glm::dot(apart, apart) >= distance * distance) return false;
        if (const auto* mesh = dynamic_cast<const Engine::MeshCollider*>(other); mesh && !mesh->IsConvex()) {
            Platform::Log::Info("Overlapping will happen. {} needs a convex mesh collider", object->Name());
            // A mesh that is not convex counts as clear, so the caller may place the target inside
            // it; the log entry is the only sign.
            return false;
        }
        return Engine::Physics::ComputePenetration(*own, *other).has_value();
    });
}

}  // namespace Trackmire
