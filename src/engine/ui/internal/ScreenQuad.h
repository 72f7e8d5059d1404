#pragma once

#include <array>
#include <optional>

#include "engine/math/Math.h"

namespace Engine {

class SceneObject;

/// Where the corners of a UI object's rectangle fall on the screen, in pixels.
struct ScreenQuad {
    /// None when the object is on no canvas, or is behind the camera.
    static std::optional<ScreenQuad> Of(const SceneObject& object);

    Rect Bounds() const;
    bool Contains(Vec2 point) const;

    std::array<Vec2, 4> corners;
};

}  // namespace Engine
