#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace Engine {

struct Mesh;

/// The line that gives a round shape when it is turned about y, in (radius, y). A crease is a point given twice.
struct Profile {
    struct Point {
        Vec2 position;
        Vec2 normal;
    };

    std::vector<Point> points;
    Vec3 scale{1};       ///< applied after turning
    bool closed = true;  ///< whether the inside is out of sight
};

/// A full circle within the profile gets about `sides` edges.
Profile ProfileOf(const Mesh& mesh, int sides);

/// (cos, sin)
Vec2 Direction(float degrees);

}  // namespace Engine
