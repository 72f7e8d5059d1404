#pragma once

#include "engine/math/Math.h"

namespace Engine {

/// The size of a window on a desktop whose usable part is `usableArea`: `wanted`, made smaller as needed to fit with
/// the window's title bar, in the same shape. On a very small screen it still leaves the window a playable size.
glm::ivec2 SizeThatFits(glm::ivec2 wanted, glm::ivec2 usableArea);

}  // namespace Engine
