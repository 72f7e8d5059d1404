#pragma once

#include "engine/Engine.h"

namespace Trackmire {

/// A joystick without a rim: pushes the body on its object the way the finger has moved since it came down.
class InfinityControls final : public Engine::Component {
public:
    enum class Direction { NON_INVERT = 1, INVERT = -1 };

    static void Describe(Engine::Fields<InfinityControls>& fields);

private:
    void Update() override;
    void FixedUpdate() override;

    float m_speed = 10;
    Direction m_direction = Direction::NON_INVERT;
    bool m_setLookAt = false;
    float m_rotationLerp = 0.5f;

    Engine::Vec2 m_pressPoint{0};
    Engine::Vec2 m_stick{0};
};

}  // namespace Trackmire
