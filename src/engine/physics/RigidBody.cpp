/*
 * Holds the state of a body that game code changes between steps. The velocity and force methods
 * only write fields; Actor hands these to Bullet before a step and writes the results back after
 * it. Being enabled, disabled or switched between kinematic and dynamic makes the physics world
 * refresh the body.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/Collider.h"
#include "engine/physics/internal/PhysicsWorld.h"

namespace Engine {

REGISTER_COMPONENT(RigidBody);

void RigidBody::Describe(Fields<RigidBody>& fields) {
    fields.Field("mass", &RigidBody::m_mass)
        .Field("inertiaScale", &RigidBody::m_inertiaScale)
        .Field("drag", &RigidBody::m_drag)
        .Field("angularDrag", &RigidBody::m_angularDrag)
        .Field("maxAngularVelocity", &RigidBody::m_maxAngularVelocity)
        .Field("isKinematic", &RigidBody::m_isKinematic)
        .Field("useGravity", &RigidBody::m_useGravity)
        .Field("freezeRotation", &RigidBody::m_freezeRotation);
}

void RigidBody::SetKinematic(bool isKinematic) {
    if (std::exchange(m_isKinematic, isKinematic) == isKinematic) return;
    m_velocity = m_angularVelocity = m_force = m_torque = Vec3(0);
    m_sleeping = false;
    if (IsActiveAndEnabled()) PhysicsWorld::Get().Refresh(*this);
}

// The plain mean of the collider centres, not weighted by size: a large box at x = 0 and a small
// one at x = 2 give 1.
Vec3 RigidBody::CenterOfMass() const {
    const std::vector<Collider*> colliders = ObstacleColliders();
    if (colliders.empty()) return Object().Position();
    Vec3 sum{0};
    for (const Collider* collider : colliders) sum += collider->WorldSolid().center;
    return sum / static_cast<float>(colliders.size());
}

void RigidBody::SetVelocity(Vec3 velocity) {
    if (m_isKinematic) return;
    m_velocity = velocity;
    m_sleeping = false;
}

void RigidBody::AddForce(Vec3 force) {
    if (m_isKinematic) return;
    m_force += force;
    m_sleeping = false;
}

void RigidBody::AddForceAtPosition(Vec3 force, Vec3 position) {
    AddForce(force);
    // The lever arm runs from the centre of mass: force (0, 10, 0) at offset (2, 0, 0) gives
    // torque (0, 0, 20).
    AddTorque(glm::cross(position - CenterOfMass(), force));
}

void RigidBody::AddTorque(Vec3 torque) {
    if (m_isKinematic) return;
    m_torque += torque;
    m_sleeping = false;
}

void RigidBody::OnEnabled() {
    PhysicsWorld::Get().Refresh(*this);
}

void RigidBody::OnDisabled() {
    PhysicsWorld::Get().Refresh(*this);
}

std::vector<Collider*> RigidBody::ObstacleColliders() const {
    std::vector<Collider*> colliders = Object().GetComponentsInChildren<Collider>();
    std::erase_if(colliders, [this](const Collider* collider) {
        // A collider further down may belong to a nested body, whose shape it then is.
        return !PhysicsWorld::IsObstacle(*collider) || collider->AttachedBody() != this;
    });
    return colliders;
}

}  // namespace Engine
