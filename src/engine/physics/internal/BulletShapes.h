#pragma once

#include <LinearMath/btTransform.h>

#include <memory>

#include "engine/physics/Physics.h"

class btCollisionShape;

namespace Engine {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btTransform ToBullet(Vec3 position, const Quat& q) {
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

/// Of the shape's kind and size, at the origin. Convex when the solid is, or when it is to be moved by physics.
std::unique_ptr<btCollisionShape> MakeBulletShape(const Solid& solid, bool moving = false);

/// None when either solid is not convex.
std::optional<Penetration> Penetrate(const Solid& moved, const Solid& other);

}  // namespace Engine
