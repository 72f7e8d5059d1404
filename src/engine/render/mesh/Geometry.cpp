/*
 * Turns the description of a mesh into vertices with normals, and indices that join them into
 * triangles. The constructor picks a builder by shape; the builders lay out rows of vertices for
 * AddGrid to join, or cut triangles one by one. All of these pass through AddTriangle, which
 * settles the winding from the normals, so a builder need not care about the order of corners.
 * Facet and AddBackFaces rework everything added so far, and so come last.
 */
#include "engine/render/mesh/Geometry.h"

#include <algorithm>
#include <numeric>

#include "engine/render/mesh/Mesh.h"
#include "engine/render/mesh/Profile.h"

namespace Engine {
namespace {

uint32_t NextIndex(const Geometry& geometry) {
    return static_cast<uint32_t>(geometry.vertices.size());
}

/// Winds the triangle to agree with its vertices' normals, and drops one without area.
void AddTriangle(Geometry& geometry, uint32_t a, uint32_t b, uint32_t c) {
    const Geometry::Vertex &p = geometry.vertices[a], &q = geometry.vertices[b], &r = geometry.vertices[c];
    const Vec3 area = glm::cross(q.position - p.position, r.position - p.position);
    // The vector's length is twice the triangle's area. Rows that shrink to a point make such
    // empty triangles, and Facet could not normalise their normals.
    if (glm::dot(area, area) < 1e-16f) return;
    if (glm::dot(area, p.normal + q.normal + r.normal) < 0) std::swap(b, c);
    geometry.indices.insert(geometry.indices.end(), {a, b, c});
}

/// Joins the vertices from `first` on, which were added in rows of `columns`.
void AddGrid(Geometry& geometry, uint32_t first, uint32_t columns) {
    // Every vertex from `first` to the end must belong to the grid, so join it before adding
    // others. With 9 vertices in rows of 3, this visits corners 0, 1, 3 and 4.
    for (uint32_t corner = first; corner + columns + 1 < NextIndex(geometry); ++corner) {
        if ((corner - first + 1) % columns == 0) continue;
        AddTriangle(geometry, corner, corner + 1, corner + columns + 1);
        AddTriangle(geometry, corner, corner + columns + 1, corner + columns);
    }
}

void AddRectangle(Geometry& geometry, Vec3 center, Vec3 u, Vec3 v, Vec3 normal) {
    const uint32_t first = NextIndex(geometry);
    for (const Vec3 corner : {-u - v, u - v, v - u, u + v}) geometry.vertices.push_back({center + corner, normal});
    AddGrid(geometry, first, 2);
}

void AddBackFaces(Geometry& geometry) {
    const uint32_t count = NextIndex(geometry);
    for (uint32_t i = 0; i < count; ++i) {
        geometry.vertices.push_back({geometry.vertices[i].position, -geometry.vertices[i].normal});
    }
    // Reading backwards reverses the winding: with 4 vertices, triangle 0, 1, 2 gains the twin 6,
    // 5, 4.
    for (size_t i = geometry.indices.size(); i-- > 0;) geometry.indices.push_back(geometry.indices[i] + count);
}

// Gives each triangle three vertices of its own, with the normal of its plane, so that light does
// not blend across edges.
void Facet(Geometry& geometry) {
    std::vector<Geometry::Vertex> corners;
    for (size_t i = 0; i < geometry.indices.size(); i += 3) {
        const auto at = [&](size_t corner) { return geometry.vertices[geometry.indices[i + corner]].position; };
        const Vec3 normal = glm::normalize(glm::cross(at(1) - at(0), at(2) - at(0)));
        corners.insert(corners.end(), {{at(0), normal}, {at(1), normal}, {at(2), normal}});
    }
    geometry.vertices = std::move(corners);
    std::iota(geometry.indices.begin(), geometry.indices.end(), 0u);
}

void AddBox(Geometry& geometry, Vec3 half) {
    const glm::mat3 axes(1);
    for (int axis = 0; axis < 3; ++axis) {
        for (const Vec3 normal : {axes[axis], -axes[axis]}) {
            AddRectangle(geometry, normal * half, axes[(axis + 1) % 3] * half, axes[(axis + 2) % 3] * half, normal);
        }
    }
}

/// A ball cut into eighths that are moved apart into the corners.
void AddRoundedBox(Geometry& geometry, Vec3 half, float rounding, int sides) {
    // Rounding beyond the thinnest half would make the core negative.
    const float radius = std::min({rounding, half.x, half.y, half.z});
    const Vec3 core = half - radius;
    const int steps = (sides + 3) / 4;
    // Each quarter has columns for both its ends, so neighbouring quarters can stand in different
    // corners, with the flat side between them. For 10 sides that is 3 steps and 4 * 4 = 16
    // columns.
    const int columns = 4 * (steps + 1);
    const auto quarterTurn = [&](int quarter, int step) {
        return Direction(90.0f * (static_cast<float>(quarter) + static_cast<float>(step) / static_cast<float>(steps)));
    };
    for (int row = 0; row < 2 * (steps + 1); ++row) {
        const bool upper = row > steps;
        const Vec2 latitude = quarterTurn(upper ? 0 : -1, row % (steps + 1));
        // The extra column repeats the first one, to close the ring.
        for (int column = 0; column <= columns; ++column) {
            const int quarter = column % columns / (steps + 1);
            const Vec2 longitude = quarterTurn(quarter, column % (steps + 1));
            const Vec3 normal(longitude.x * latitude.x, latitude.y, longitude.y * latitude.x);
            const Vec3 corner(quarter == 0 || quarter == 3 ? 1 : -1, upper ? 1 : -1, quarter < 2 ? 1 : -1);
            geometry.vertices.push_back({corner * core + normal * radius, normal});
        }
    }
    AddGrid(geometry, 0, static_cast<uint32_t>(columns + 1));
    // The first and last rows shrink to the corners of the core, which leaves the bottom and top
    // to be filled.
    for (const Vec3 normal : {UP, -UP}) AddRectangle(geometry, normal * half, RIGHT * core, FORWARD * core, normal);
}

void AddRevolved(Geometry& geometry, const Mesh& mesh, int sides) {
    const float arc = glm::clamp(mesh.arc, 0.0f, 360.0f);
    // Keeps the fineness of the full circle: 32 sides over an arc of 90 make 8 steps.
    const int smoothSteps = static_cast<int>(std::ceil(static_cast<float>(sides) * arc / 360));
    // At least one step, as the angle below is divided by their number.
    const int steps = std::max(mesh.sides > 0 ? mesh.sides : smoothSteps, 1);
    const Profile profile = ProfileOf(mesh, mesh.sides > 0 ? mesh.sides : sides);
    for (const Profile::Point& point : profile.points) {
        for (int step = 0; step <= steps; ++step) {
            const Vec2 around = Direction(arc * (static_cast<float>(step) / static_cast<float>(steps) - 0.5f));
            const auto turn = [&](Vec2 flat) { return Vec3(flat.x * around.y, flat.y, flat.x * around.x); };
            // Normals take the inverse of the scale, to stay at right angles to the stretched
            // surface. The lower bound avoids dividing by zero when a shape is flat.
            const Vec3 normal = Normalized(turn(point.normal) / glm::max(profile.scale, 1e-3f));
            geometry.vertices.push_back({turn(point.position) * profile.scale, normal});
        }
    }
    AddGrid(geometry, 0, static_cast<uint32_t>(steps + 1));
    if (mesh.sides > 0) Facet(geometry);
    // The inside shows through an opening, and culling would hide it without faces of its own.
    if (arc < 360 || !profile.closed) AddBackFaces(geometry);
}

// Twice the signed area of the triangle, above zero if a, b, c run anticlockwise.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Fills an anticlockwise outline by clipping its ears.
void AddCap(Geometry& geometry, const std::vector<Vec2>& outline, float z, Vec3 normal) {
    const uint32_t first = NextIndex(geometry);
    for (const Vec2 point : outline) geometry.vertices.push_back({{point, z}, normal});
    std::vector<uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0u);
    // Too many corners in a row that are no ears end the loop, so an outline that crosses itself
    // cannot keep it going. A square 0, 1, 2, 3 gives 0, 1, 2 and then 2, 3, 0.
    for (size_t misses = 0; left.size() >= 3 && misses < left.size(); ++misses) {
        const Vec2 a = outline[left[0]], b = outline[left[1]], c = outline[left[2]];
        const auto inEar = [&](uint32_t i) {
            return Turn(a, b, outline[i]) >= 0 && Turn(b, c, outline[i]) >= 0 && Turn(c, a, outline[i]) >= 0;
        };
        // A middle point on a straight line passes as well, so that it gets removed; AddTriangle
        // drops its empty triangle.
        if (Turn(a, b, c) >= 0 && std::none_of(left.begin() + 3, left.end(), inEar)) {
            AddTriangle(geometry, first + left[0], first + left[1], first + left[2]);
            left.erase(left.begin() + 1);
            misses = 0;
        }
        std::rotate(left.begin(), left.begin() + 1, left.end());
    }
}

void AddPrism(Geometry& geometry, const Mesh& mesh) {
    std::vector<Vec2> outline = mesh.points;
    const auto next = [&](size_t i) { return outline[(i + 1) % outline.size()]; };
    for (Vec2& point : outline) point *= Vec2(mesh.size);
    float area = 0;
    // Adds up to twice the signed area, 2 for an anticlockwise unit square. A clockwise outline
    // comes out negative and is reversed, as AddCap and the side normals rely on the direction.
    for (size_t i = 0; i < outline.size(); ++i) area += Turn({}, outline[i], next(i));
    if (area < 0) std::ranges::reverse(outline);

    const float depth = mesh.size.z / 2;
    AddCap(geometry, outline, depth, FORWARD);
    AddCap(geometry, outline, -depth, -FORWARD);
    for (size_t i = 0; i < outline.size(); ++i) {
        // Half the side, as AddRectangle measures from the centre. Turned to (y, -x) it points
        // outwards: a bottom edge along (1, 0) gets the normal (0, -1).
        const Vec2 edge = (next(i) - outline[i]) / 2.0f;
        AddRectangle(geometry, {outline[i] + edge, 0}, {edge, 0}, FORWARD * depth,
                     Normalized(Vec3(edge.y, -edge.x, 0)));
    }
}

}  // namespace

Geometry::Geometry(const Mesh& mesh, int sides) {
    const Vec3 half = mesh.size / 2.0f;
    switch (mesh.shape) {
        case Shape::Box: AddBox(*this, half); break;
        case Shape::RoundedBox: AddRoundedBox(*this, half, mesh.rounding, sides); break;
        case Shape::Prism: AddPrism(*this, mesh); break;
        case Shape::Quad:
            AddRectangle(*this, {}, RIGHT * half, FORWARD * half, UP);
            // A quad has no thickness, so it needs a second face to be seen from below.
            AddBackFaces(*this);
            break;
        default: AddRevolved(*this, mesh, sides); break;
    }
}

}  // namespace Engine
