#pragma once

#include <optional>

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

/// A convex solid in world space. Capsules and cylinders lie along their own y axis.
struct Solid {
    enum class Kind { Box, Sphere, Capsule, Cylinder };

    struct Entry {
        float distance;
        Vec3 normal;
    };

    /// Where the ray goes in. One that starts inside never does; one that starts on the surface does if it heads in.
    std::optional<Entry> Intersect(const Ray& ray) const;
    Bounds WorldBounds() const;
    float BoundingRadius() const { return glm::length(halfSize); }

    Kind kind = Kind::Box;
    Vec3 center{0};
    Quat rotation = NO_ROTATION;
    /// For the round kinds x and z are the radius. A capsule's y includes its caps.
    Vec3 halfSize{0.5f};
};

}  // namespace Engine
