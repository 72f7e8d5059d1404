/*
 * Projects a UI object's rectangle through its root canvas to four screen points, which need not
 * form an upright rectangle, and answers bounds and hit tests on them.
 */
#include "engine/ui/internal/ScreenQuad.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

std::optional<ScreenQuad> ScreenQuad::Of(const SceneObject& object) {
    const Canvas* canvas = Canvas::RootOf(object);
    const auto worldToScreen = canvas ? canvas->WorldToScreen() : std::nullopt;
    if (!worldToScreen) return std::nullopt;

    const Rect rect = RectTransform::RectOf(object);
    ScreenQuad quad{{rect.Min(), {rect.Max().x, rect.y}, rect.Max(), {rect.x, rect.Max().y}}};
    for (Vec2& corner : quad.corners) {
        const Vec4 projected = *worldToScreen * Vec4(object.TransformPoint({corner, 0}), 1);
        // A corner at or behind the camera has no place on the screen; dividing by its w would
        // mirror it or fail, so the whole quad is given up.
        if (projected.w <= 0) return std::nullopt;
        corner = Vec2(projected) / projected.w;
    }
    return quad;
}

Rect ScreenQuad::Bounds() const {
    Vec2 min = corners[0], max = corners[0];
    for (const Vec2 corner : corners) {
        min = glm::min(min, corner);
        max = glm::max(max, corner);
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

bool ScreenQuad::Contains(Vec2 point) const {
    bool leftOfAny = false, rightOfAny = false;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 edge = corners[(i + 1) % corners.size()] - corners[i], offset = point - corners[i];
        // The sign of the cross product tells the side of the edge. For a square from (0, 0) to
        // (2, 2), the point (1, 1) gives 2 on each edge; (3, 1) gives both signs and is outside.
        // Either winding works.
        const float side = edge.x * offset.y - edge.y * offset.x;
        leftOfAny = leftOfAny || side > 0;
        rightOfAny = rightOfAny || side < 0;
    }
    return leftOfAny != rightOfAny;  // neither, when the quad has shrunk to a point
}

}  // namespace Engine
