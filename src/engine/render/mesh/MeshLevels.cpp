#include "engine/render/mesh/MeshLevels.h"

#include <algorithm>

namespace Engine {
namespace {

/// A circle of radius r that is drawn with n sides is off by about 5r/n^2: this keeps that to about 0.6 pixels.
constexpr float SQUARED_SIDES_PER_PIXEL = 8;

Vec3 HalfSizeOf(const Mesh& mesh) {
    Vec2 reach(0);
    for (const Vec2 point : mesh.points) reach = glm::max(reach, glm::abs(point));
    const float flare = std::max(mesh.taper, 1.0f);
    switch (mesh.shape) {
        case Shape::Lathe: return mesh.size * Vec3(reach, reach.x);
        case Shape::Prism: return mesh.size * Vec3(reach, 0.5f);
        case Shape::Quad:
        case Shape::Disc: return mesh.size * Vec3(0.5f, 0, 0.5f);
        default: return mesh.size * Vec3(flare, 1, flare) / 2.0f;
    }
}

float CurveRadiusOf(const Mesh& mesh, Vec3 halfSize) {
    switch (mesh.shape) {
        case Shape::Box:
        case Shape::Quad:
        case Shape::Prism: return 0;
        case Shape::RoundedBox: return mesh.rounding / 3;  // only its corners show in the outline
        default: return mesh.sides > 0 ? 0 : std::max(halfSize.x, halfSize.z);
    }
}

}  // namespace

MeshLevels::MeshLevels(Mesh mesh)
    : m_mesh(std::move(mesh)), m_halfSize(HalfSizeOf(m_mesh)), m_curveRadius(CurveRadiusOf(m_mesh, m_halfSize)) {}

const std::shared_ptr<const Geometry>& MeshLevels::For(float pixelsPerUnit) const {
    const float wanted = std::sqrt(m_curveRadius * pixelsPerUnit * SQUARED_SIDES_PER_PIXEL);
    size_t level = 0;
    while (level + 1 < SIDES.size() && static_cast<float>(SIDES[level]) < wanted) ++level;
    if (!m_levels[level]) m_levels[level] = std::make_shared<Geometry>(m_mesh, SIDES[level]);
    return m_levels[level];
}

}  // namespace Engine
