/*
 * Finds where a ray enters a solid and what box bounds it. Intersect turns the ray into the
 * solid's own space, where the kinds other than meshes are built from slabs and balls: each gives
 * the span of the line inside it, and Both and Either combine the spans. Meshes are tested
 * triangle by triangle after a box test. The turn keeps lengths, so only normals need turning
 * back.
 */
#include "engine/physics/Solid.h"

#include <cmath>
#include <limits>

namespace Engine {
namespace {

/// A ray that starts this close to a surface starts on it. This keeps a bounce from meeting its own mirror again, and
/// from slipping through the other mirror of a corner.
constexpr float SKIN = 1e-3f;
constexpr float PARALLEL = 1e-9f;
constexpr float FAR = std::numeric_limits<float>::infinity();

/// The stretch of a line that lies inside a solid.
struct Span {
    float enter = -FAR;
    float exit = FAR;
    Vec3 normal{0};

    bool IsEmpty() const { return enter > exit; }
};
const Span NOWHERE{FAR, -FAR};

// The overlap begins at the later entry and ends at the earlier exit: 2 to 5 with 3 to 7 gives 3
// to 5. Spans that miss each other end up with enter past exit, which reads as empty.
Span Both(const Span& a, const Span& b) {
    const Span& later = a.enter >= b.enter ? a : b;
    return {later.enter, glm::min(a.exit, b.exit), later.normal};
}

/// Only for solids that make a convex one together.
Span Either(const Span& a, const Span& b) {
    // An empty span can have finite ends, such as 5 to 3, which would stretch the result if
    // joined.
    if (a.IsEmpty() || b.IsEmpty()) return a.IsEmpty() ? b : a;
    const Span& earlier = a.enter <= b.enter ? a : b;
    return {earlier.enter, glm::max(a.exit, b.exit), earlier.normal};
}

Span Slab(const Ray& ray, int axis, float halfWidth) {
    const float start = ray.origin[axis];
    const float speed = ray.direction[axis];
    if (std::abs(speed) < PARALLEL) return std::abs(start) <= halfWidth ? Span{} : NOWHERE;
    Vec3 normal{0};
    normal[axis] = -glm::sign(speed);
    // The face on the side the ray comes from: start -3, speed 1 and half width 1 give near face
    // -1, enter 2 and exit 4.
    const float nearFace = normal[axis] * halfWidth;
    return {(nearFace - start) / speed, (-nearFace - start) / speed, normal};
}

/// Within `radius` of the origin. The direction need not be of unit length.
Span Ball(Vec3 start, Vec3 direction, float radius) {
    const float speedSquared = glm::dot(direction, direction);
    if (speedSquared < PARALLEL) return glm::length(start) <= radius ? Span{} : NOWHERE;
    const float nearest = -glm::dot(start, direction) / speedSquared;
    // The line's closest point to the centre. Start (-5, 3, 0), direction (1, 0, 0) and radius 5
    // give miss (0, 3, 0), slack 16 and a span from 1 to 9.
    const Vec3 miss = start + direction * nearest;
    const float slack = radius * radius - glm::dot(miss, miss);
    if (slack < 0) return NOWHERE;
    const float halfChord = std::sqrt(slack / speedSquared);
    return {nearest - halfChord, nearest + halfChord, Normalized(miss - direction * halfChord)};
}

Span Cylinder(const Ray& ray, float radius, float halfHeight) {
    const Vec3 flat{1, 0, 1};
    // Flattening shortens the direction but not the parameter along the ray, so both spans share
    // one scale.
    return Both(Ball(ray.origin * flat, ray.direction * flat, radius), Slab(ray, 1, halfHeight));
}

Span Capsule(const Ray& ray, float radius, float halfHeight) {
    const Vec3 cap = UP * (halfHeight - radius);
    // The two balls alone are not convex, but the gap a ray crosses between them lies inside the
    // capsule, so bridging it is right.
    const Span caps =
        Either(Ball(ray.origin - cap, ray.direction, radius), Ball(ray.origin + cap, ray.direction, radius));
    return Either(caps, Cylinder(ray, radius, cap.y));
}

Span Inside(Solid::Kind kind, Vec3 half, const Ray& ray) {
    switch (kind) {
        case Solid::Kind::Box: return Both(Both(Slab(ray, 0, half.x), Slab(ray, 1, half.y)), Slab(ray, 2, half.z));
        case Solid::Kind::Sphere: return Ball(ray.origin, ray.direction, half.x);
        case Solid::Kind::Capsule: return Capsule(ray, half.x, half.y);
        case Solid::Kind::Cylinder: return Cylinder(ray, half.x, half.y);
        case Solid::Kind::Mesh: break;
    }
    return NOWHERE;
}

/// The nearest front of a triangle that the ray meets.
std::optional<Solid::Entry> Enter(const TriangleMesh& mesh, const Ray& ray) {
    std::optional<Solid::Entry> nearest;
    for (size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
        const Vec3 a = mesh.points[mesh.indices[first]];
        const Vec3 ab = mesh.points[mesh.indices[first + 1]] - a;
        const Vec3 ac = mesh.points[mesh.indices[first + 2]] - a;
        // Positive only where the ray heads into the triangle's front.
        const Vec3 across = glm::cross(ray.direction, ac);
        const float facing = glm::dot(ab, across);
        if (facing < PARALLEL) continue;
        const Vec3 fromA = ray.origin - a;
        const float u = glm::dot(fromA, across) / facing;
        const Vec3 up = glm::cross(fromA, ab);
        const float v = glm::dot(ray.direction, up) / facing;
        const float distance = glm::dot(ac, up) / facing;
        // u and v weigh the second and third corners: 0.7 and 0.6 add up to 1.3, so that point is
        // outside.
        if (u < 0 || v < 0 || u + v > 1 || distance < -SKIN || (nearest && distance >= nearest->distance)) continue;
        nearest = Solid::Entry{distance, Normalized(glm::cross(ab, ac))};
    }
    if (nearest) nearest->distance = glm::max(nearest->distance, 0.0f);
    return nearest;
}

}  // namespace

std::optional<Solid::Entry> Solid::Intersect(const Ray& ray) const {
    const Quat toLocal = glm::conjugate(rotation);
    const Ray local{toLocal * (ray.origin - center), toLocal * ray.direction};
    if (kind == Kind::Mesh) {
        const Span box = Inside(Kind::Box, halfSize, local);
        if (!mesh || box.IsEmpty() || box.exit < 0) return std::nullopt;
        auto entry = Enter(*mesh, local);
        if (entry) entry->normal = rotation * entry->normal;
        return entry;
    }
    const Span span = Inside(kind, halfSize, local);
    // An entry at -0.0005 still counts and is reported as 0; a start on the far face, with a span
    // of -2 to 0, is refused.
    if (span.IsEmpty() || span.enter < -SKIN || span.exit <= SKIN) return std::nullopt;
    return Entry{glm::max(span.enter, 0.0f), rotation * span.normal};
}

Bounds Solid::WorldBounds() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    Vec3 reach{0};
    if (kind == Kind::Sphere || kind == Kind::Capsule) {
        // The reach of the inner segment plus the radius: 0.5 and a half height of 1, lying along
        // x, give (1, 0.5, 0.5).
        reach = glm::abs(axes[1]) * (halfSize.y - halfSize.x) + halfSize.x;
    } else {
        for (int axis = 0; axis < 3; ++axis) reach += glm::abs(axes[axis]) * halfSize[axis];
    }
    return {center - reach, center + reach};
}

}  // namespace Engine
