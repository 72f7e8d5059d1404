#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider.h"

namespace Engine {

struct RayHit {
    Collider* collider = nullptr;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

struct Contact {
    /// The object of the other body, or of the other collider when that is static.
    SceneObject& other;
    Vec3 point;
    /// Of the listener's own body, just before the two met.
    Vec3 velocity;
};

/// For a component on the object of a rigid body or static collider: hears when that starts to touch another.
class IContactListener {
public:
    virtual void OnContactBegin(const Contact& contact) = 0;

protected:
    ~IContactListener() = default;
};

/// For a component on the object of a collider or of its body: hears, at a fixed step, when a trigger and a collider
/// start to overlap, whichever of the two it has. Neither needs to move or to have a body.
class ITriggerListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerEnter2D(Collider& /*other*/) {}

protected:
    ~ITriggerListener() = default;
};

/// The shortest move that parts one collider from another.
struct Penetration {
    Vec3 direction;
    float distance;
};

/// Questions about colliders, answered from where their objects are right now.
namespace Physics {

/// Bit n of a mask selects layer n.
constexpr int32_t ALL_LAYERS = -1;

/// Rays are exact, pass through triggers, and hit a collider only where they enter it.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, int32_t layerMask = ALL_LAYERS);
/// The nearest first.
std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance, int32_t layerMask = ALL_LAYERS);

/// None when the two do not overlap.
std::optional<Penetration> ComputePenetration(const Collider& moved, const Collider& other);

}  // namespace Physics
}  // namespace Engine
