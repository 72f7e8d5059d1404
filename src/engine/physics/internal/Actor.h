#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/physics/RigidBody.h"
#include "engine/physics/internal/BulletShapes.h"

namespace Engine {

/// Bullet's twin of a rigid body, or of the static colliders on one object. All that lasts is kept in the components,
/// so an actor is thrown away and made again whenever something about it changes.
class Actor {
public:
    Actor(SceneObject& object, std::vector<const Collider*> colliders);

    static Actor& Of(const btCollisionObject& body) { return *static_cast<Actor*>(body.getUserPointer()); }

    SceneObject& Object() const { return m_object; }
    btRigidBody& BulletBody() const { return *m_bulletBody; }
    /// Null unless the actor is dynamic.
    RigidBody* DynamicBody() const { return m_dynamicBody; }
    const std::vector<const Collider*>& Colliders() const { return m_colliders; }
    int Layer() const { return m_layer; }
    int Depth() const { return m_depth; }
    bool HasListeners() const { return m_hasListeners; }
    /// Its layer or scale is no longer what it was made for.
    bool IsOutdated() const;

    /// A pose relative to the object, as Bullet wants it: relative to the centre of mass.
    btTransform ToBodySpace(Vec3 position, const Quat& rotation) const;
    Vec3 VelocityBeforeStep() const { return m_velocityBeforeStep; }

    /// Hands Bullet what the game has done since the last step. False when the actor is at rest.
    bool BeforeStep();
    void AfterStep();
    /// Puts the object part of the way through the last step.
    void Interpolate(float fraction);

private:
    struct Pose {
        Vec3 position;
        Quat rotation;

        bool operator==(const Pose&) const = default;
    };

    btCollisionShape& MakeShape();
    Pose WorldPose() const { return {m_object.Position(), m_object.Rotation()}; }
    Pose LocalPose() const { return {m_object.LocalPosition(), m_object.LocalRotation()}; }
    bool WasMovedByGame() const;
    void FollowObject();
    void ApplyForces();
    void Show(const Pose& pose);

    SceneObject& m_object;
    std::vector<const Collider*> m_colliders;
    RigidBody* m_dynamicBody = nullptr;
    int m_layer;
    int m_depth = 0;
    Vec3 m_scale;
    bool m_hasListeners;

    std::vector<std::unique_ptr<btCollisionShape>> m_shapes;
    std::unique_ptr<btRigidBody> m_bulletBody;
    btTransform m_bodyToObject;

    Pose m_previous;
    Pose m_current;
    Pose m_shownLocally;
    uint32_t m_poseVersion = 0;
    Vec3 m_velocityBeforeStep{0};
};

}  // namespace Engine
