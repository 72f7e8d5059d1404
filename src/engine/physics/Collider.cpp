#include "engine/physics/Collider.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/internal/PhysicsWorld.h"

namespace Engine {

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(SphereCollider);
REGISTER_COMPONENT(CapsuleCollider);
REGISTER_COMPONENT(CylinderCollider);
REGISTER_COMPONENT(BoxCollider2D);
REGISTER_COMPONENT(CircleCollider2D);

void Collider::Describe(Fields<Collider>& fields) {
    fields.Field("center", &Collider::m_center)
        .Field("isTrigger", &Collider::m_isTrigger)
        .Field("friction", &Collider::m_friction)
        .Field("bounciness", &Collider::m_bounciness);
}

const Solid& Collider::WorldSolid() const {
    const SceneObject& object = Object();
    if (m_solidVersion == object.PoseVersion()) return m_solid;
    m_solidVersion = object.PoseVersion();
    m_solid = {.center = object.TransformPoint(m_center), .rotation = object.Rotation()};
    if (IsFlat()) {
        m_solid.center.z = 0;
        m_solid.rotation = AngleAxis(object.EulerAngles().z, FORWARD);
    }
    Fit(m_solid, glm::abs(object.WorldScale()));
    return m_solid;
}

RigidBody* Collider::AttachedBody() const {
    return Object().GetComponentInParent<RigidBody>();
}

SceneObject& Collider::Owner() const {
    const RigidBody* body = AttachedBody();
    return body ? body->Object() : Object();
}

void Collider::SetTrigger(bool isTrigger) {
    m_isTrigger = isTrigger;
    Reshape();
}

void Collider::SetCenter(Vec3 center) {
    m_center = center;
    Reshape();
}

void Collider::Reshape() {
    m_solidVersion.reset();
    if (!IsActiveAndEnabled()) return;
    PhysicsWorld::Get().Remove(*this);
    PhysicsWorld::Get().Add(*this);
}

void Collider::OnEnabled() {
    PhysicsWorld::Get().Add(*this);
}

void Collider::OnDisabled() {
    PhysicsWorld::Get().Remove(*this);
}

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.Inherit<Collider>().Field("size", &BoxCollider::m_size);
}

void BoxCollider::SetSize(Vec3 size) {
    m_size = size;
    Reshape();
}

void BoxCollider::Fit(Solid& solid, Vec3 scale) const {
    solid.kind = Solid::Kind::Box;
    solid.halfSize = m_size * scale / 2.0f;
    // Deep enough that flat shapes can only part sideways.
    if (IsFlat()) solid.halfSize.z = solid.halfSize.x + solid.halfSize.y;
}

void SphereCollider::Describe(Fields<SphereCollider>& fields) {
    fields.Inherit<Collider>().Field("radius", &SphereCollider::m_radius);
}

void SphereCollider::SetRadius(float radius) {
    m_radius = radius;
    Reshape();
}

void SphereCollider::Fit(Solid& solid, Vec3 scale) const {
    solid.kind = Solid::Kind::Sphere;
    solid.halfSize = Vec3(m_radius * std::max({scale.x, scale.y, IsFlat() ? 0 : scale.z}));
}

void AxialCollider::Describe(Fields<AxialCollider>& fields) {
    fields.Inherit<Collider>()
        .Field("radius", &AxialCollider::m_radius)
        .Field("height", &AxialCollider::m_height)
        .Field("axis", &AxialCollider::m_axis);
}

void AxialCollider::Fit(Solid& solid, Vec3 scale) const {
    const int along = static_cast<int>(m_axis);
    const float radius = m_radius * glm::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    const float halfHeight = m_height * scale[along] / 2;
    solid.kind = m_kind;
    solid.halfSize = {radius, m_kind == Solid::Kind::Capsule ? glm::max(halfHeight, radius) : halfHeight, radius};
    if (m_axis != Axis::Y) solid.rotation *= AngleAxis(90, m_axis == Axis::X ? FORWARD : RIGHT);
}

}  // namespace Engine
