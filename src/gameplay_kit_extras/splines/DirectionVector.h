#pragma once

#include <array>

#include "engine/scene/Transform.h"

namespace TQGameplay {

/// One of an object's own axes, used as the up hint for something that turns along a spline.
enum class DirectionVector { UP, DOWN, FORWARD, BACKWARD, LEFT, RIGHT };

constexpr auto EnumNames(DirectionVector) {
    return std::array{"UP", "DOWN", "FORWARD", "BACKWARD", "LEFT", "RIGHT"};
}

inline Engine::Vec3 AxisOf(const Engine::Transform& object, DirectionVector direction) {
    using namespace Engine;
    const std::array axes{UP, -UP, FORWARD, -FORWARD, -RIGHT, RIGHT};
    return object.Rotation() * axes.at(static_cast<size_t>(direction));
}

}  // namespace TQGameplay
