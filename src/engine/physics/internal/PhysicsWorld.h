#pragma once

#include <memory>
#include <vector>

#include "engine/physics/internal/PhysicsSettings.h"
#include "engine/physics/internal/TriggerWatch.h"

namespace Engine {

class Joint;
class RigidBody;
class Simulation;

/// Knows the enabled colliders, joints and dynamic bodies, and runs the fixed step. The simulation exists only while
/// there is a dynamic body, so a scene in which nothing falls pays nothing for it.
class PhysicsWorld : public Tracked, public AppState<PhysicsWorld> {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    /// Whether rays and bodies meet it.
    static bool IsObstacle(const Collider& collider);

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Joint& joint);
    void Remove(Joint& joint);
    /// The body has come, gone, or changed between kinematic and dynamic.
    void Refresh(RigidBody& body);

    const std::vector<Collider*>& Colliders() const { return m_colliders; }

private:
    void Step();
    void Interpolate();

    std::shared_ptr<const PhysicsSettings> m_settings;
    std::vector<Collider*> m_colliders;
    std::vector<Joint*> m_joints;
    std::vector<RigidBody*> m_dynamicBodies;
    TriggerWatch m_triggers;
    std::unique_ptr<Simulation> m_simulation;
};

}  // namespace Engine
