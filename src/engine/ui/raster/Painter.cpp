/*
 * Turns panels, gradients and textures into coloured triangles in a DrawList. The shapes pass
 * through Draw, which cuts them to each region, transforms and shades the points, and splits the
 * rest into triangles. Regions are sets of half planes that stay in force for the painter's later
 * shapes, so limits must be set before drawing.
 */
#include "engine/ui/raster/Painter.h"

#include <cmath>

#include "engine/math/Easing.h"
#include "engine/render/DrawList.h"

namespace Engine {
namespace {

/// Clockwise from the top.
Vec2 Direction(float degrees) {
    return {std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))};
}

/// The outline of a rounded rectangle, clockwise, grown by `outset` all round.
std::vector<Vec2> RoundedOutline(const Rect& rect, float radius, float outset, int steps) {
    // From the middle to the centres of the corner arcs: a 100 by 40 rectangle with radius 10
    // gives (40, 10). The number of points depends on `steps` alone, so outlines with different
    // outsets match point for point, as DrawBand needs.
    const Vec2 reach = rect.Size() / 2.0f - radius;
    std::vector<Vec2> points;
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 centre = rect.Center() + reach * glm::sign(Direction(corner * 90.0f + 45));
        for (int step = 0; step <= steps; ++step) {
            points.push_back(centre + Direction(90.0f * corner + 90.0f * step / steps) * (radius + outset));
        }
    }
    return points;
}

}  // namespace

void Painter::LimitTo(const Rect& rect) {
    // Narrows each region further, so limits add up.
    for (Region& region : m_regions) {
        region.insert(region.end(),
                      {{rect.Min(), {1, 0}}, {rect.Min(), {0, 1}}, {rect.Max(), {-1, 0}}, {rect.Max(), {0, -1}}});
    }
}

void Painter::LimitToSector(Vec2 centre, float start, float sweep) {
    // Each half is convex, which the whole need not be.
    m_regions.clear();
    for (const float from : {start, start + sweep / 2}) {
        // For start 0 and sweep 270 the halves cover 0 to 135 and 135 to 270 degrees. The first
        // keeps what lies towards both 90 and 45 degrees.
        m_regions.push_back({{centre, Direction(from + 90)}, {centre, Direction(from + sweep / 2 - 90)}});
    }
}

void Painter::DrawTexture(const std::shared_ptr<const Texture>& texture, const Rect& rect, Color tint) {
    const Vec2 min = rect.Min(), max = rect.Max();
    // v runs down from the top of the texture while y runs up, so the lower corners have v = 1.
    Draw({{min, tint, {0, 1}}, {{max.x, min.y}, tint, {1, 1}}, {max, tint, {1, 0}}, {{min.x, max.y}, tint, {0, 0}}},
         texture);
}

void Painter::DrawPanel(const Rect& rect, float radius, float softness, Color top, Color bottom) {
    const auto coloured = [&](const std::vector<Vec2>& outline, float opacity) {
        Polygon polygon;
        for (const Vec2 position : outline) {
            const Color color = Lerp(bottom, top, (position.y - rect.y) / rect.height);
            polygon.push_back({position, color.WithAlpha(color.a * opacity)});
        }
        return polygon;
    };
    if (radius <= 0 && softness <= 0) {
        return Draw(coloured({rect.Min(), {rect.Max().x, rect.y}, rect.Max(), {rect.x, rect.Max().y}}, 1));
    }

    // Half the width of the soft rim, which is at least one pixel wide in all to smooth the edge.
    // With 2 pixels per unit and no softness it is 0.25 units, inside and outside alike.
    const float edge = glm::max(softness, 1 / m_settings.pixelsPerUnit) / 2;
    radius = glm::min(glm::max(radius, edge), glm::min(rect.width, rect.height) / 2);
    // Larger arcs get more steps: a radius of 16 pixels gives 4 * 1.5 = 6 for each corner.
    const int steps = glm::clamp(RoundToInt(std::sqrt(radius * m_settings.pixelsPerUnit) * 1.5f), 2, 24);
    const Polygon inner = coloured(RoundedOutline(rect, radius, -glm::min(edge, radius), steps), 1);
    Draw(inner);
    DrawBand(inner, coloured(RoundedOutline(rect, radius, edge, steps), 0));
}

void Painter::DrawRadialGradient(const Rect& rect, float start, Color inner, Color outer) {
    constexpr int SIDES = 32, BANDS = 6;
    // Corners lie at 0.7071 of the size from the middle. The flat sides of the 32-sided ring come
    // as near as 0.715 * cos(5.6°), about 0.7116, and so still clear them.
    const Vec2 reach = rect.Size() * 0.715f;  // just past the corners
    const auto ring = [&](float progress) {
        const Color color = Lerp(inner, outer, Ease(Easing::InOut, progress));
        Polygon polygon;
        for (int side = 0; side < SIDES; ++side) {
            const Vec2 offset = Direction(360.0f * side / SIDES) * reach * Lerp(start, 1.0f, progress);
            polygon.push_back({rect.Center() + offset, color});
        }
        return polygon;
    };

    LimitTo(rect);
    if (inner.a > 0 && start > 0) Draw(ring(0));
    // Colours blend linearly within a triangle, so several bands are needed to follow the eased
    // curve.
    for (int band = 0; band < BANDS; ++band) DrawBand(ring(1.0f * band / BANDS), ring((band + 1.0f) / BANDS));
}

Vec2 Painter::SnapToPixel(Vec2 point) const {
    const Mat4& matrix = m_settings.localToList;
    const Vec2 scale(matrix[0].x, matrix[1].y);
    // Snaps only where the matrix scales x and y by exactly the resolution; elsewhere the point
    // stays as it is.
    if (!m_settings.onScreen || glm::distance(scale, Vec2(Resolution())) > 1e-4f) return point;
    const Vec2 pixel = matrix * Vec4(point, 0, 1);
    // At scale 2, a pixel position of 10.3 goes to 10, which moves the point by -0.3 / 2 = -0.15
    // units.
    return point + (glm::floor(pixel + 0.5f) - pixel) / scale;
}

Painter::Polygon Painter::Cut(const Polygon& polygon, const HalfPlane& plane) {
    Polygon kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Point &from = polygon[i], &to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = glm::dot(from.position - plane.point, plane.inward);
        const float toDepth = glm::dot(to.position - plane.point, plane.inward);
        if (fromDepth >= 0) kept.push_back(from);
        if ((fromDepth >= 0) == (toDepth >= 0)) continue;
        // Only edges that cross the plane get here, so the divisor is not 0. Depths of 3 and -1
        // give t = 3 / 4, and colour and uv are blended at the same place.
        const float t = fromDepth / (fromDepth - toDepth);
        kept.push_back({Lerp(from.position, to.position, t), Lerp(from.color, to.color, t), Lerp(from.uv, to.uv, t)});
    }
    return kept;
}

void Painter::DrawBand(const Polygon& inner, const Polygon& outer) {
    for (size_t i = 0; i < inner.size(); ++i) {
        const size_t next = (i + 1) % inner.size();
        Draw({inner[i], outer[i], outer[next], inner[next]});
    }
}

void Painter::Draw(const Polygon& polygon, const std::shared_ptr<const Texture>& texture) {
    for (const Region& region : m_regions) {
        Polygon visible = polygon;
        for (const HalfPlane& plane : region) visible = Cut(visible, plane);

        std::vector<DrawList::Vertex> vertices;
        for (const Point& point : visible) {
            const Vec3 position = m_settings.localToList * Vec4(point.position, 0, 1);
            vertices.push_back({position, point.uv, Pixel::From(Shade(point.color))});
        }
        std::vector<uint32_t> indices;
        // A fan around the first point, which needs a convex polygon; cutting by half planes keeps
        // it convex. Five points give (0, 1, 2), (0, 2, 3) and (0, 3, 4), and fewer than three
        // give nothing.
        for (uint32_t i = 2; i < vertices.size(); ++i) indices.insert(indices.end(), {0, i - 1, i});
        if (!indices.empty()) m_list.AddTriangles(texture, vertices, indices);
    }
}

Color Painter::Shade(Color color) const {
    if (m_settings.greyed) {
        // Brightness is squeezed into 0.2 to 0.9 and mixed in at nine tenths: white ends with a
        // red of 0.1 + 0.9 * 0.9 = 0.91, black with 0.18.
        const float light = 0.2f + 0.7f * (0.3f * color.r + 0.59f * color.g + 0.11f * color.b);
        color = Lerp(color, Color{light, light, light * 1.08f, color.a}, 0.9f);
    }
    return color.WithAlpha(color.a * m_settings.alpha);
}

}  // namespace Engine
