/*
 * Stores a local pose and derives the world pose from it on demand. Setters mark the object and
 * its descendants stale; the next reading recomputes the pose, bringing stale ancestors up to date
 * on the way. An up-to-date object therefore never has a stale parent, which is what lets
 * invalidation stop early.
 */
#include "engine/scene/Transform.h"

#include <utility>

namespace Engine {
namespace {

// Works by axis: (6, 4, 2) by (2, 0, 1) gives (3, 0, 2).
Vec3 DivideOrZero(Vec3 vector, Vec3 divisor) {
    for (int axis = 0; axis < 3; ++axis) vector[axis] = divisor[axis] == 0 ? 0 : vector[axis] / divisor[axis];
    return vector;
}

}  // namespace

void Transform::SetLocalPosition(Vec3 position) {
    if (std::exchange(m_localPosition, position) != position) InvalidateWorldPose();
}

void Transform::SetLocalRotation(const Quat& rotation) {
    // Kept at unit length because the conjugate serves as the inverse elsewhere.
    const Quat unit = glm::normalize(rotation);
    if (std::exchange(m_localRotation, unit) != unit) InvalidateWorldPose();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (std::exchange(m_localScale, scale) != scale) InvalidateWorldPose();
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(m_parentTransform ? m_parentTransform->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quat& rotation) {
    SetLocalRotation(m_parentTransform ? glm::conjugate(m_parentTransform->Rotation()) * rotation : rotation);
}

// Undoes the ancestors first, then position, rotation and scale. At position (1, 0, 0) with scale
// 2 and no turn, world (5, 0, 0) becomes (2, 0, 0).
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = m_parentTransform ? m_parentTransform->InverseTransformPoint(world) : world;
    return DivideOrZero(glm::conjugate(m_localRotation) * (inParent - m_localPosition), m_localScale);
}

void Transform::SetParentTransform(const Transform* parent, bool keepWorldPose) {
    // A copy, since the cached pose is overwritten as soon as the new parent is in use.
    const WorldPose before = World();
    m_parentTransform = parent;
    InvalidateWorldPose();
    if (!keepWorldPose) return;
    SetPosition(before.matrix[3]);
    SetRotation(before.rotation);
    // A world scale of 6 under a parent scaled by 2 becomes a local 3.
    SetLocalScale(parent ? DivideOrZero(before.scale, parent->WorldScale()) : before.scale);
}

void Transform::InvalidateWorldPose() {
    // A stale object's descendants are stale already.
    if (!std::exchange(m_world.stale, true)) InvalidateChildren();
}

void Transform::UpdateWorldPose() const {
    Mat4 local = glm::mat4_cast(m_localRotation);
    // Scaling the columns applies the scale before the rotation.
    for (int axis = 0; axis < 3; ++axis) local[axis] *= m_localScale[axis];
    local[3] = Vec4(m_localPosition, 1);

    m_world = {local, m_localRotation, m_localScale, m_world.version + 1, false};
    if (!m_parentTransform) return;
    const WorldPose& parent = m_parentTransform->World();
    m_world.matrix = parent.matrix * local;
    m_world.rotation = parent.rotation * m_localRotation;
    m_world.scale = parent.scale * m_localScale;
}

}  // namespace Engine
