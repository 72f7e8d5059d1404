/*
 * Shrinks a wanted window size by one scale for both axes, which keeps its shape.
 */
#include "engine/render/display/WindowSize.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr int TITLE_BAR_ALLOWANCE = 48;
constexpr glm::ivec2 SMALLEST_ROOM{135, 240};

}  // namespace

glm::ivec2 SizeThatFits(glm::ivec2 wanted, glm::ivec2 usableArea) {
    const glm::ivec2 room = glm::max(usableArea - glm::ivec2(0, TITLE_BAR_ALLOWANCE), SMALLEST_ROOM);
    const glm::dvec2 scales = glm::dvec2(room) / glm::dvec2(wanted);
    // Capped at 1, so a window never grows: 540x960 on a usable 1366x768 becomes 405x720.
    const double scale = std::min({1.0, scales.x, scales.y});
    return glm::max(glm::ivec2(glm::dvec2(wanted) * scale), 1);
}

}  // namespace Engine
