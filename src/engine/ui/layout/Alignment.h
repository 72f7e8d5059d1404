#pragma once

#include <array>

#include "engine/math/Math.h"

namespace Engine {

enum class Alignment { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

constexpr auto EnumNames(Alignment) {
    return std::array{"bottom-left", "bottom",   "bottom-right", "left",     "center",
                      "right",       "top-left", "top",          "top-right"};
}

/// The point of a rectangle that is meant, from (0, 0) at the lower left to (1, 1).
inline Vec2 FractionOf(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vec2(index % 3, index / 3) / 2.0f;
}

}  // namespace Engine
