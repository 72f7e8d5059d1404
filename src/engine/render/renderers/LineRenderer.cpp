/*
 * Turns a list of points into flat, untextured shapes in the view's `flats` list. AddTo walks the
 * points in order, joins each to the one before with a quad from AddSegment, and on opaque lines
 * covers each point with a dot from AddDot. Both take their radii from RadiusAt, so a quad's ends
 * match the dots they meet. The shapes are built from the view's axes and eye, so they hold for
 * that view only.
 */
#include "engine/render/renderers/LineRenderer.h"

#include <glm/gtc/constants.hpp>

#include "engine/render/SceneView.h"

namespace Engine {
namespace {

// An octagon in the view's plane, cut into a fan of six triangles that share vertex 0: the first
// is 0, 1, 2 and the last 0, 6, 7.
void AddDot(SceneView& view, Vec3 center, float radius, Pixel color) {
    constexpr uint32_t SIDES = 8;
    std::array<DrawList::Vertex, SIDES> vertices;
    std::array<uint32_t, 3 * (SIDES - 2)> indices;
    for (uint32_t i = 0; i < SIDES; ++i) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / SIDES;
        vertices[i] = {center + (view.right * std::cos(angle) + view.up * std::sin(angle)) * radius, {}, color};
    }
    for (uint32_t i = 0; i < SIDES - 2; ++i) {
        indices[3 * i] = 0;
        indices[3 * i + 1] = i + 1;
        indices[3 * i + 2] = i + 2;
    }
    view.flats.AddTriangles(nullptr, vertices, indices);
}

void AddSegment(SceneView& view, Vec3 from, Vec3 to, Vec2 radii, Pixel color) {
    // At right angles to both the segment and the ray from the eye, which turns the ribbon's flat
    // side to the camera.
    const Vec3 side = Normalized(glm::cross(to - from, from - view.eye));
    const Vec3 near = side * radii.x, far = side * radii.y;
    view.flats.AddQuad(
        nullptr, {{{from - near, {}, color}, {from + near, {}, color}, {to + far, {}, color}, {to - far, {}, color}}});
}

}  // namespace

REGISTER_COMPONENT(LineRenderer);

void LineRenderer::Describe(Fields<LineRenderer>& fields) {
    fields.Inherit<Renderer>()
        .Field("positions", &LineRenderer::m_positions)
        .Field("width", &LineRenderer::m_width)
        .Field("widthCurve", &LineRenderer::m_widthCurve)
        .Field("worldSpace", &LineRenderer::m_worldSpace);
}

// A curve replaces m_width rather than scaling it. The index is mapped to 0..1, so point 2 of 5
// reads the curve at 0.5. With a curve there must be at least two points, or the division is by
// zero; AddTo returns early below that.
float LineRenderer::RadiusAt(size_t index) const {
    if (m_widthCurve.Keys().empty()) return m_width / 2;
    return m_widthCurve.Evaluate(static_cast<float>(index) / static_cast<float>(m_positions.size() - 1)) / 2;
}

void LineRenderer::AddTo(SceneView& view) const {
    if (m_positions.size() < 2) return;
    const Color color = GetMaterial().color;
    const Pixel pixel = Pixel::From(color);
    Vec3 previous{0};
    for (size_t i = 0; i < m_positions.size(); ++i) {
        const Vec3 point = m_worldSpace ? m_positions[i] : Object().TransformPoint(m_positions[i]);
        if (i > 0) AddSegment(view, previous, point, {RadiusAt(i - 1), RadiusAt(i)}, pixel);
        // On a see-through line the dots would show as darker spots.
        if (color.a >= 1) AddDot(view, point, RadiusAt(i), pixel);
        previous = point;
    }
}

}  // namespace Engine
