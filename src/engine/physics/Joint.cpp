/*
 * Registers the joint's fields, measures its rest pose on creation, and adds it to or removes it
 * from the physics world as it is enabled and disabled.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/internal/PhysicsWorld.h"

namespace Engine {

REGISTER_COMPONENT(Joint);

void Joint::Describe(Fields<Joint>& fields) {
    fields.Field("kind", &Joint::m_kind)
        .Field("connectedBody", &Joint::m_connectedBody)
        .Field("axis", &Joint::m_axis)
        .Field("hingeLimits", &Joint::m_hingeLimits)
        .Field("swingLimit", &Joint::m_swingLimit)
        .Field("twistLimit", &Joint::m_twistLimit);
}

void Joint::OnCreated() {
    const SceneObject& connected = m_connectedBody->Object();
    m_restPosition = connected.InverseTransformPoint(Object().Position());
    // Undoing the connected object's turn leaves the relative one: 90 degrees there and 120 here
    // about one axis give 30.
    m_restRotation = glm::conjugate(connected.Rotation()) * Object().Rotation();
}

void Joint::OnEnabled() {
    PhysicsWorld::Get().Add(*this);
}

void Joint::OnDisabled() {
    PhysicsWorld::Get().Remove(*this);
}

}  // namespace Engine
