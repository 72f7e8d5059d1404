#include "engine/physics/internal/BulletShapes.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <btBulletCollisionCommon.h>

namespace Engine {

std::unique_ptr<btConvexShape> MakeBulletShape(const Solid& solid) {
    const Vec3 half = solid.halfSize;
    switch (solid.kind) {
        case Solid::Kind::Sphere: return std::make_unique<btSphereShape>(half.x);
        case Solid::Kind::Capsule: return std::make_unique<btCapsuleShape>(half.x, 2 * (half.y - half.x));
        case Solid::Kind::Cylinder: return std::make_unique<btCylinderShape>(ToBullet(half));
        case Solid::Kind::Box: break;
    }
    return std::make_unique<btBoxShape>(ToBullet(half));
}

std::optional<Penetration> Penetrate(const Solid& moved, const Solid& other) {
    if (glm::distance(moved.center, other.center) > moved.BoundingRadius() + other.BoundingRadius()) return {};

    const auto movedShape = MakeBulletShape(moved);
    const auto otherShape = MakeBulletShape(other);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector::ClosestPointInput poses;
    poses.m_transformA = ToBullet(moved.center, moved.rotation);
    poses.m_transformB = ToBullet(other.center, other.rotation);
    btPointCollector closest;
    btGjkPairDetector(movedShape.get(), otherShape.get(), &simplex, &depth).getClosestPoints(poses, closest, nullptr);

    if (!closest.m_hasResult || closest.m_distance >= 0) return {};
    return Penetration{FromBullet(closest.m_normalOnBInWorld), -closest.m_distance};
}

}  // namespace Engine
