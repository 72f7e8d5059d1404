/*
 * Turns solids into Bullet shapes and measures how deep two convex ones overlap. MakeBulletShape
 * picks the shape by kind and leaves meshes to MakeMeshShape, which makes a hull or a shape over
 * the triangles themselves. Penetrate builds two such shapes for one question and drops them
 * afterwards. The shapes carry no centre or rotation, so those are handed over separately.
 */
#include "engine/physics/internal/BulletShapes.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <btBulletCollisionCommon.h>

namespace Engine {
namespace {

/// Bullet's mesh reads the triangles where they lie, so they must outlive it.
struct SharedTriangles {
    explicit SharedTriangles(std::shared_ptr<const TriangleMesh> mesh) : triangles(std::move(mesh)) {
        btIndexedMesh indexed;
        indexed.m_numTriangles = static_cast<int>(triangles->indices.size() / 3);
        indexed.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(triangles->indices.data());
        indexed.m_triangleIndexStride = 3 * sizeof(uint32_t);
        indexed.m_numVertices = static_cast<int>(triangles->points.size());
        indexed.m_vertexBase = reinterpret_cast<const unsigned char*>(triangles->points.data());
        indexed.m_vertexStride = sizeof(Vec3);
        indexed.m_vertexType = PHY_FLOAT;
        array.addIndexedMesh(indexed, PHY_INTEGER);
    }

    std::shared_ptr<const TriangleMesh> triangles;
    btTriangleIndexVertexArray array;
};

// The order of the bases matters: the triangles are set up before Bullet's shape reads them and
// are released after it.
class TriangleMeshShape final : private SharedTriangles, public btBvhTriangleMeshShape {
public:
    explicit TriangleMeshShape(std::shared_ptr<const TriangleMesh> mesh)
        : SharedTriangles(std::move(mesh)), btBvhTriangleMeshShape(&array, true) {}
};

std::unique_ptr<btCollisionShape> MakeMeshShape(const std::shared_ptr<const TriangleMesh>& mesh, bool convex) {
    if (!mesh || mesh->indices.size() < 3) return std::make_unique<btEmptyShape>();
    if (!convex) return std::make_unique<TriangleMeshShape>(mesh);
    static_assert(sizeof(Vec3) == 3 * sizeof(float));
    // The hull copies the points, so unlike the triangle shape it need not hold on to the mesh.
    return std::make_unique<btConvexHullShape>(&mesh->points.front().x, static_cast<int>(mesh->points.size()),
                                               static_cast<int>(sizeof(Vec3)));
}

}  // namespace

std::unique_ptr<btCollisionShape> MakeBulletShape(const Solid& solid, bool moving) {
    const Vec3 half = solid.halfSize;
    switch (solid.kind) {
        // A moving mesh becomes its hull whatever its own flag says, as Bullet's triangle shape is
        // meant for bodies that stay put.
        case Solid::Kind::Mesh: return MakeMeshShape(solid.mesh, moving || solid.IsConvex());
        case Solid::Kind::Sphere: return std::make_unique<btSphereShape>(half.x);
        // Bullet wants the height between the cap centres: half height 1 and radius 0.5 give 1,
        // for a full height of 2.
        case Solid::Kind::Capsule: return std::make_unique<btCapsuleShape>(half.x, 2 * (half.y - half.x));
        case Solid::Kind::Cylinder: return std::make_unique<btCylinderShape>(ToBullet(half));
        case Solid::Kind::Box: break;
    }
    return std::make_unique<btBoxShape>(ToBullet(half));
}

std::optional<Penetration> Penetrate(const Solid& moved, const Solid& other) {
    if (!moved.IsConvex() || !other.IsConvex()) return {};
    if (glm::distance(moved.center, other.center) > moved.BoundingRadius() + other.BoundingRadius()) return {};

    const auto movedShape = MakeBulletShape(moved);
    const auto otherShape = MakeBulletShape(other);
    // A convex mesh with fewer than three indices became an empty shape, which is not convex and
    // must not reach the casts below.
    if (!movedShape->isConvex() || !otherShape->isConvex()) return {};
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector::ClosestPointInput poses;
    poses.m_transformA = ToBullet(moved.center, moved.rotation);
    poses.m_transformB = ToBullet(other.center, other.rotation);
    btPointCollector closest;
    btGjkPairDetector(static_cast<const btConvexShape*>(movedShape.get()),
                      static_cast<const btConvexShape*>(otherShape.get()), &simplex, &depth)
        .getClosestPoints(poses, closest, nullptr);

    if (!closest.m_hasResult || closest.m_distance >= 0) return {};
    // The normal points from other towards moved: balls of radius 1 at x = 1.5 and x = 0 give a
    // distance of -0.5, so moved goes 0.5 along +x.
    return Penetration{FromBullet(closest.m_normalOnBInWorld), -closest.m_distance};
}

}  // namespace Engine
