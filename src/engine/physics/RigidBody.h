#pragma once

#include "engine/Engine.h"

namespace Engine {

class Collider;

/// Moves its object by gravity, forces and contacts, with the colliders on and under it as its shape; without any it
/// stays where it is. A kinematic body only follows its object. Anything here may be changed inside a contact callback.
class RigidBody final : public Component {
public:
    static void Describe(Fields<RigidBody>& fields);

    bool IsKinematic() const { return m_isKinematic; }
    void SetKinematic(bool isKinematic);
    float Mass() const { return m_mass; }
    Vec3 CenterOfMass() const;

    Vec3 Velocity() const { return m_velocity; }
    void SetVelocity(Vec3 velocity);
    /// In radians a second, like the maximum.
    Vec3 AngularVelocity() const { return m_angularVelocity; }
    float MaxAngularVelocity() const { return m_maxAngularVelocity; }
    /// The spin is cut to this before each step. With 0, contacts and joints can still ease the body round.
    void SetMaxAngularVelocity(float radiansPerSecond) { m_maxAngularVelocity = radiansPerSecond; }
    /// It has come to rest and costs nothing until it is disturbed.
    bool IsSleeping() const { return m_sleeping; }

    /// These add up, act during the next fixed step only, and do nothing to a kinematic body.
    void AddForce(Vec3 force);
    void AddForceAtPosition(Vec3 force, Vec3 position);
    void AddTorque(Vec3 torque);

private:
    friend class Actor;

    void OnEnabled() override;
    void OnDisabled() override;
    std::vector<Collider*> ObstacleColliders() const;

    float m_mass = 1;
    /// Makes the body harder to turn than its shape and mass would.
    float m_inertiaScale = 1;
    /// The part of its speed that the body loses in a second.
    float m_drag = 0;
    float m_angularDrag = 0.05f;
    float m_maxAngularVelocity = 7;
    bool m_isKinematic = false;
    bool m_useGravity = true;
    bool m_freezeRotation = false;

    Vec3 m_velocity{0};
    Vec3 m_angularVelocity{0};
    Vec3 m_force{0};
    Vec3 m_torque{0};
    bool m_sleeping = false;
};

}  // namespace Engine
