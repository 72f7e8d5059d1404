/*
 * Turns a mesh's parameters into the line that is swept about y, or for a Prism into its outline.
 * Curved shapes are put together from arcs and straight ones from corners, and both give points
 * with normals that face outwards. Sphere, Cylinder, Cone and Disc are built at unit size and
 * stretched by the profile's scale, whereas Capsule and Torus are built at their real radius, so
 * that their arcs stay circular, and are scaled only in z.
 */
#include "engine/render/mesh/Profile.h"

#include <algorithm>

#include "engine/render/mesh/Mesh.h"

namespace Engine {
namespace {

/// A polyline that bends by more than this many degrees has a crease there.
constexpr float CREASE_ANGLE = 40;

using Points = std::vector<Profile::Point>;

// Both ends are included: with 32 sides, the half circle from -90 to 90 takes 16 steps and adds 17
// points.
void AddArc(Points& points, Vec2 center, float radius, float from, float to, int sides) {
    const int steps = std::max(RoundToInt(static_cast<float>(sides) * (to - from) / 360), 1);
    for (int step = 0; step <= steps; ++step) {
        const Vec2 normal = Direction(glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        points.push_back({center + normal * radius, normal});
    }
}

Points Polyline(std::vector<Vec2> corners) {
    // Two equal corners in a row would make an edge without a direction, and so without a normal.
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
    Points points;
    for (size_t i = 1; i < corners.size(); ++i) {
        const Vec2 along = Normalized(corners[i] - corners[i - 1]);
        // This is to the right of the way along the line. A line that goes up at a positive radius
        // thus faces away from the axis, which is why the corners run from bottom to top.
        const Vec2 normal(along.y, -along.x);
        // A gentle bend keeps one point with the mean of both normals; a sharp one gets a second
        // point with the new edge's normal. The four corners of an untapered Cylinder give six
        // points.
        if (!points.empty() && glm::dot(points.back().normal, normal) > Direction(CREASE_ANGLE).x) {
            points.back().normal = Normalized(points.back().normal + normal);
        } else {
            points.push_back({corners[i - 1], normal});
        }
        points.push_back({corners[i], normal});
    }
    return points;
}

Points Capsule(float radius, float topRadius, float height, int sides) {
    // The distance between the centres of the balls. Where the height is less than the two radii
    // it stays 0, and the shape comes out taller than asked.
    const float between = std::max(height - radius - topRadius, 0.0f);
    const float bottom = (topRadius - radius + between) / -2;
    // The latitude at which the straight part touches both balls.
    const float sine = between > 0 ? glm::clamp((radius - topRadius) / between, -0.9f, 0.9f) : 0;
    const float tangent = glm::degrees(std::asin(sine));
    Points points;
    // Both arcs meet the straight part with the same normal, so it needs no points of its own.
    // Radii of 0.5 and 0.25 at height 2 leave 1.25 between, a sine of 0.2 and a tangent at about
    // 11.5 degrees.
    AddArc(points, {0, bottom}, radius, -90, tangent, sides);
    AddArc(points, {0, bottom + between}, topRadius, tangent, 90, sides);
    return points;
}

}  // namespace

Vec2 Direction(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

Profile ProfileOf(const Mesh& mesh, int sides) {
    const Vec3 half = mesh.size / 2.0f;
    const Vec3 oval(1, 1, half.x > 0 ? half.z / half.x : 1);
    Points points;
    switch (mesh.shape) {
        case Shape::Sphere: AddArc(points, {}, 1, -90, 90, sides); return {points, half};
        case Shape::Capsule: return {Capsule(half.x, half.x * mesh.taper, mesh.size.y, sides), oval};
        case Shape::Cylinder: return {Polyline({{0, -1}, {1, -1}, {mesh.taper, 1}, {0, 1}}), half};
        case Shape::Cone: return {Polyline({{0, -1}, {1, -1}, {0, 1}}), half};
        // From the rim inwards, so that the normal points up.
        case Shape::Disc: return {Polyline({{1, 0}, {mesh.hole, 0}}), {half.x, 1, half.z}, false};
        case Shape::Torus:
            AddArc(points, {half.x - half.y, 0}, half.y, -180, 180, glm::clamp(sides / 2, 4, 16));
            return {points, oval};
        default: break;
    }
    const std::vector<Vec2>& line = mesh.points;
    const bool closed = line.empty() || line.front() == line.back() || (line.front().x == 0 && line.back().x == 0);
    return {Polyline(line), mesh.size, closed};
}

}  // namespace Engine
