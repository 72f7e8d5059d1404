#pragma once

#include "engine/Engine.h"

namespace Engine {

class RigidBody;

/// Ties the body on its object to another, at this object's origin. Limits are in degrees from the pose that the two
/// have when the joint is created. Joined bodies do not collide with each other.
class Joint final : public Component {
public:
    enum class Kind { Ball, Hinge };
    friend constexpr auto EnumNames(Kind) { return std::array{"Ball", "Hinge"}; }

    static void Describe(Fields<Joint>& fields);

private:
    friend class Simulation;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    Kind m_kind = Kind::Ball;
    Handle<RigidBody> m_connectedBody;
    /// In this object's space: what a hinge turns about, or a ball twists about and swings away from.
    Vec3 m_axis = RIGHT;
    Vec2 m_hingeLimits{-45, 45};
    float m_swingLimit = 45;
    float m_twistLimit = 20;

    /// This object's pose at rest, in the connected object's space.
    Vec3 m_restPosition{0};
    Quat m_restRotation = NO_ROTATION;
};

}  // namespace Engine
