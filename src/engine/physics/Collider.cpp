/*
 * Turns collider components into world-space solids and keeps them registered with the physics
 * world while they are enabled. WorldSolid places the centre and rotation, then lets the subclass
 * fill in kind and size through Fit, and caches the result until the pose or the shape changes.
 * Setters end in Reshape, which drops that cache and registers the collider again.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/render/mesh/Geometry.h"
#include "engine/render/renderers/MeshRenderer.h"

namespace Engine {
namespace {

/// Round shapes get so many sides: enough to roll, few enough for Bullet to keep up.
constexpr int MESH_COLLIDER_SIDES = 16;

// The scale is baked into the points, so the triangles have to be rebuilt when it changes, but not
// when the object moves or turns.
std::shared_ptr<const TriangleMesh> TrianglesOf(const Mesh& mesh, Vec3 scale, bool convex) {
    const Geometry geometry(mesh, MESH_COLLIDER_SIDES);
    auto triangles = std::make_shared<TriangleMesh>();
    triangles->points.reserve(geometry.vertices.size());
    for (const Geometry::Vertex& vertex : geometry.vertices) triangles->points.push_back(vertex.position * scale);
    triangles->indices = geometry.indices;
    triangles->convex = convex;
    return triangles;
}

}  // namespace

// Collider and AxialCollider are absent, as neither can be created by itself.
REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(SphereCollider);
REGISTER_COMPONENT(CapsuleCollider);
REGISTER_COMPONENT(CylinderCollider);
REGISTER_COMPONENT(MeshCollider);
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
    // An empty version equals no pose version, so the first call and any call after Reshape fit
    // the solid anew.
    if (m_solidVersion == object.PoseVersion() && !IsOutOfShape()) return m_solid;
    m_solidVersion = object.PoseVersion();
    m_solid = {.center = object.TransformPoint(m_center), .rotation = object.Rotation()};
    // Flat shapes keep only their turn about z and lie at z = 0, which lets them meet whatever
    // their objects' depth.
    if (IsFlat()) {
        m_solid.center.z = 0;
        m_solid.rotation = AngleAxis(object.EulerAngles().z, FORWARD);
    }
    // Mirrored objects have negative scales, which would otherwise give negative sizes.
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
    // Done for disabled colliders too, so that they are fitted afresh when they are next used.
    // OnEnabled will register those.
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
    // A sphere cannot be stretched, so the largest scale wins. Radius 0.5 at scale (2, 3, 5) gives
    // 2.5, or 1.5 for a circle, which ignores z.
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
    // The two axes across the length follow by counting on modulo 3: for Y they are Z and X.
    // Radius 0.5 and height 2 at scale (1, 2, 3) give a radius of 1.5 and a half height of 2.
    const float radius = m_radius * glm::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    const float halfHeight = m_height * scale[along] / 2;
    solid.kind = m_kind;
    // A capsule's height includes its round ends, so it cannot be shorter than a sphere of its
    // radius.
    solid.halfSize = {radius, m_kind == Solid::Kind::Capsule ? glm::max(halfHeight, radius) : halfHeight, radius};
    // Solids are laid out along their own y, which is turned here onto the chosen axis. Y lands on
    // -X for Axis::X, which makes no difference to a symmetric shape.
    if (m_axis != Axis::Y) solid.rotation *= AngleAxis(90, m_axis == Axis::X ? FORWARD : RIGHT);
}

void MeshCollider::Describe(Fields<MeshCollider>& fields) {
    fields.Inherit<Collider>().Field("mesh", &MeshCollider::m_mesh).Field("convex", &MeshCollider::m_convex);
}

void MeshCollider::SetConvex(bool convex) {
    m_convex = convex;
    // Fit compares only mesh and scale and would keep triangles with the old flag, so they are
    // dropped before Reshape.
    m_triangles.reset();
    Reshape();
}

const Mesh& MeshCollider::CurrentMesh() const {
    // Static, because a reference to it is returned.
    static const Mesh NONE;
    const MeshRenderer* renderer = Object().GetComponent<MeshRenderer>();
    return m_mesh ? *m_mesh : renderer ? renderer->GetMesh() : NONE;
}

bool MeshCollider::IsOutOfShape() const {
    // Also true before the first Fit, when no mesh has been recorded.
    return m_trianglesMesh != CurrentMesh();
}

void MeshCollider::Fit(Solid& solid, Vec3 scale) const {
    if (!m_triangles || m_trianglesScale != scale || IsOutOfShape()) {
        m_trianglesMesh = CurrentMesh();
        // Builds a new object instead of altering the old one, so a solid copied earlier keeps the
        // triangles it was given.
        m_triangles = TrianglesOf(*m_trianglesMesh, scale, m_convex);
        m_trianglesScale = scale;
        m_halfSize = Vec3(0);
        // Measured from the mesh's origin, not its middle: points from -1 to 3 along x give 3, so
        // the box reaches every point on both sides.
        for (const Vec3 point : m_triangles->points) m_halfSize = glm::max(m_halfSize, glm::abs(point));
    }
    solid.kind = Solid::Kind::Mesh;
    solid.mesh = m_triangles;
    solid.halfSize = m_halfSize;
}

}  // namespace Engine
