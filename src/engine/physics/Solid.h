#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Math.h"

namespace Engine {

struct Ray {
    Vec3 origin{0};
    Vec3 direction = FORWARD;  ///< of unit length

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

/// A box along the world's axes.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};
};

/// Triangles that are seen from outside to run clockwise.
struct TriangleMesh {
    std::vector<Vec3> points;
    std::vector<uint32_t> indices;
    /// Bodies and overlaps then take the smallest convex solid that holds the points.
    bool convex = false;
};

/// A solid in world space, convex unless it is a mesh. Capsules and cylinders lie along their own y axis.
struct Solid {
    enum class Kind { Box, Sphere, Capsule, Cylinder, Mesh };

    struct Entry {
        float distance;
        Vec3 normal;
    };

    /// Where the ray goes in. One that starts inside never does; one that starts on the surface does if it heads in. A
    /// mesh is entered through the front of any of its triangles.
    std::optional<Entry> Intersect(const Ray& ray) const;
    Bounds WorldBounds() const;
    float BoundingRadius() const { return glm::length(halfSize); }

    Kind kind = Kind::Box;
    Vec3 center{0};
    Quat rotation = NO_ROTATION;
    /// For the round kinds x and z are the radius. A capsule's y includes its caps. For a mesh, of a box about the
    /// centre that holds it.
    Vec3 halfSize{0.5f};
    /// For a mesh: its triangles about the centre, scaled but not turned.
    std::shared_ptr<const TriangleMesh> mesh;

    bool IsConvex() const { return kind != Kind::Mesh || (mesh && mesh->convex); }
};

}  // namespace Engine
