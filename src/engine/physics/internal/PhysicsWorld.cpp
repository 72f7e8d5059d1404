/*
 * Keeps the lists of live physics components and turns changes to them into Forget calls, which
 * make the simulation drop stale Bullet objects and rebuild them from these lists at its next
 * step. Each fixed step runs the bodies first and the triggers second. The simulation may be
 * absent between any two steps, so its users here check for it first.
 */
#include "engine/physics/internal/PhysicsWorld.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/internal/Simulation.h"
#include "engine/scene/loop/Runtime.h"

namespace Engine {

PhysicsWorld::PhysicsWorld() : m_settings(LoadAsset<PhysicsSettings>("Physics")) {
    FrameEvents::Get().FixedStep.Add(this, &PhysicsWorld::Step);
    // The first phase after the fixed steps, so that updates see bodies where they will be drawn.
    FrameEvents::Get().Pointer.Add(this, &PhysicsWorld::Interpolate);
}

// Defined here because the unique_ptr needs the complete Simulation, which the header only
// declares.
PhysicsWorld::~PhysicsWorld() = default;

bool PhysicsWorld::IsObstacle(const Collider& collider) {
    return collider.IsActiveAndEnabled() && !collider.IsTrigger() && !collider.IsFlat();
}

void PhysicsWorld::Add(Collider& collider) {
    m_colliders.push_back(&collider);
    m_triggers.Add(collider);
    // An owner's actor is built from all its colliders together, so gaining one means building it
    // again.
    if (m_simulation) m_simulation->Forget(collider.Owner());
}

void PhysicsWorld::Remove(Collider& collider) {
    std::erase(m_colliders, &collider);
    m_triggers.Remove(collider);
    if (m_simulation) m_simulation->Forget(collider);
}

void PhysicsWorld::Add(Joint& joint) {
    m_joints.push_back(&joint);
    if (m_simulation) m_simulation->Forget(joint);
}

void PhysicsWorld::Remove(Joint& joint) {
    std::erase(m_joints, &joint);
    if (m_simulation) m_simulation->Forget(joint);
}

void PhysicsWorld::Refresh(RigidBody& body) {
    // Erasing first keeps the body listed at most once, however often this is called.
    std::erase(m_dynamicBodies, &body);
    if (body.IsActiveAndEnabled() && !body.IsKinematic()) m_dynamicBodies.push_back(&body);
    if (!m_simulation) return;
    m_simulation->Forget(body.Object());
    // A new body takes over colliders that were static or another body's.
    for (const Collider* collider : body.Object().GetComponentsInChildren<Collider>()) {
        if (collider->AttachedBody() == &body) m_simulation->Forget(*collider);
    }
}

void PhysicsWorld::Step() {
    if (m_dynamicBodies.empty()) {
        m_simulation.reset();
    } else {
        if (!m_simulation) m_simulation = std::make_unique<Simulation>(*m_settings);
        m_simulation->Step(m_colliders, m_joints);
    }
    m_triggers.Step(*m_settings);
}

void PhysicsWorld::Interpolate() {
    if (m_simulation) m_simulation->Interpolate(Time::FixedStepFraction());
}

}  // namespace Engine
