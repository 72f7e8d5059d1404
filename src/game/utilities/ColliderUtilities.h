#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace Trackmire {

namespace ColliderExtension {

Engine::Vec3 RandomPointInSphere(const Engine::SphereCollider& collider);
Engine::Vec3 RandomPointInBounds(const Engine::Bounds& bounds);

}  // namespace ColliderExtension

namespace CollisionHelper {

/// Only objects nearer than `distance` are tested. A target without a collider counts as intersecting.
bool DoesIntersectWithOtherSpawnedObjects(const Engine::SceneObject& target,
                                          const std::vector<Engine::Handle<Engine::SceneObject>>& objectsToCheck,
                                          float distance);

}  // namespace CollisionHelper

}  // namespace Trackmire
