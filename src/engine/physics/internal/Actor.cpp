/*
 * Carries state between the game's components and a Bullet body. Around a fixed step, BeforeStep
 * takes over a pose the game changed and feeds in velocities and forces, and AfterStep writes the
 * outcome back to the body and its object. Interpolate then shows poses between m_previous and
 * m_current without altering either. m_bodyToObject links the object's pose to Bullet's, and
 * m_shownLocally tells the game's moves of a dynamic body from the actor's own.
 */
#include "engine/physics/internal/Actor.h"

namespace Engine {
namespace {

constexpr float SLEEP_SPEED = 0.25f;
constexpr float SLEEP_SPIN = 0.8f;
constexpr float SCALE_TOLERANCE = 1e-3f;

btTransform PoseOf(const Solid& solid) {
    return ToBullet(solid.center, solid.rotation);
}

}  // namespace

Actor::Actor(SceneObject& object, std::vector<const Collider*> colliders)
    : m_object(object),
      m_colliders(std::move(colliders)),
      m_layer(object.Layer()),
      m_scale(object.WorldScale()),
      m_hasListeners(object.GetComponent<IContactListener>() != nullptr) {
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) ++m_depth;
    RigidBody* body = object.GetComponent<RigidBody>();
    // Must be settled before MakeShape runs, which picks hulls and the body's origin by it.
    if (body && body->IsActiveAndEnabled() && !body->IsKinematic()) m_dynamicBody = body;

    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, &MakeShape());
    info.m_friction = m_colliders.front()->Friction();
    info.m_restitution = m_colliders.front()->Bounciness();
    info.m_linearSleepingThreshold = SLEEP_SPEED;
    info.m_angularSleepingThreshold = SLEEP_SPIN;
    if (m_dynamicBody) {
        info.m_mass = body->m_mass;
        info.m_linearDamping = body->m_drag;
        info.m_angularDamping = body->m_angularDrag;
        const float inertialMass = body->m_mass * body->m_inertiaScale;
        // Left at zero, the inertia makes Bullet treat the body as impossible to turn, so torques
        // do nothing.
        if (!body->m_freezeRotation) info.m_collisionShape->calculateLocalInertia(inertialMass, info.m_localInertia);
    }
    m_bulletBody = std::make_unique<btRigidBody>(info);
    m_bulletBody->setUserPointer(this);
    m_bulletBody->setFlags(m_dynamicBody && body->m_useGravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
    if (body && !m_dynamicBody) m_bulletBody->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    FollowObject();
}

btCollisionShape& Actor::MakeShape() {
    btTransform bodyPose = PoseOf(m_colliders.front()->WorldSolid());
    for (const Collider* collider : m_colliders) {
        m_shapes.push_back(MakeBulletShape(collider->WorldSolid(), m_dynamicBody != nullptr));
    }
    // A lone collider is the body's shape, and its pose the body's. Several go into a compound
    // that keeps bare pointers to them, so m_shapes must own them while the body lives. The
    // compound is added last because back() is what gets returned.
    if (m_colliders.size() > 1) {
        if (m_dynamicBody) bodyPose = ToBullet(m_dynamicBody->CenterOfMass(), m_object.Rotation());
        auto compound = std::make_unique<btCompoundShape>(false);
        for (size_t i = 0; i < m_colliders.size(); ++i) {
            compound->addChildShape(bodyPose.inverseTimes(PoseOf(m_colliders[i]->WorldSolid())), m_shapes[i].get());
        }
        m_shapes.push_back(std::move(compound));
    }
    // The body's pose seen from the object: an object at (5, 0, 0) and a body at (5, 1, 0), both
    // unturned, give (0, 1, 0).
    m_bodyToObject = ToBullet(m_object.Position(), m_object.Rotation()).inverseTimes(bodyPose);
    return *m_shapes.back();
}

bool Actor::IsOutdated() const {
    return m_layer != m_object.Layer() || glm::distance(m_scale, m_object.WorldScale()) > SCALE_TOLERANCE;
}

btTransform Actor::ToBodySpace(Vec3 position, const Quat& rotation) const {
    // Bullet's transforms carry no scale, so the offset is scaled first.
    return m_bodyToObject.inverseTimes(ToBullet(position * m_scale, rotation));
}

bool Actor::BeforeStep() {
    const bool moved = WasMovedByGame();
    if (moved) FollowObject();
    if (!m_dynamicBody) {
        m_bulletBody->forceActivationState(moved ? ACTIVE_TAG : ISLAND_SLEEPING);
        return moved;
    }
    // The setters clear m_sleeping, so a body awake here but not in Bullet was woken by the game.
    if (moved || (!m_dynamicBody->m_sleeping && !m_bulletBody->isActive())) m_bulletBody->activate();
    m_previous = m_current;
    if (m_bulletBody->isActive()) ApplyForces();
    return m_bulletBody->isActive();
}

bool Actor::WasMovedByGame() const {
    // A dynamic body does not go along with its parent, which may be another limb.
    return m_dynamicBody ? LocalPose() != m_shownLocally : m_object.PoseVersion() != m_poseVersion;
}

void Actor::FollowObject() {
    // Equal ends keep Interpolate from sliding the object from its old place to the new one.
    m_previous = m_current = WorldPose();
    m_shownLocally = LocalPose();
    m_poseVersion = m_object.PoseVersion();
    const btTransform pose = ToBullet(m_current.position, m_current.rotation) * m_bodyToObject;
    m_bulletBody->setCenterOfMassTransform(pose);
    m_bulletBody->setInterpolationWorldTransform(pose);
}

void Actor::ApplyForces() {
    RigidBody& body = *m_dynamicBody;
    // Exchanging with zero spends the force, so it acts once. 50 on a mass of 2 adds 25 times the
    // step's length to the speed.
    const Vec3 impulse = std::exchange(body.m_force, Vec3(0)) * Time::FIXED_DELTA_TIME;
    const Vec3 twist = std::exchange(body.m_torque, Vec3(0)) * Time::FIXED_DELTA_TIME;
    if (impulse != Vec3(0) || twist != Vec3(0)) m_bulletBody->activate();

    Vec3 spin = body.m_angularVelocity + FromBullet(m_bulletBody->getInvInertiaTensorWorld() * ToBullet(twist));
    // With a maximum of 0, a spin of zero is not greater and so skips normalize, which would
    // divide by zero.
    if (glm::length(spin) > body.m_maxAngularVelocity) spin = glm::normalize(spin) * body.m_maxAngularVelocity;
    m_velocityBeforeStep = body.m_velocity + impulse * m_bulletBody->getInvMass();
    m_bulletBody->setLinearVelocity(ToBullet(m_velocityBeforeStep));
    m_bulletBody->setAngularVelocity(ToBullet(spin));
}

void Actor::AfterStep() {
    if (!m_dynamicBody) return;
    m_dynamicBody->m_velocity = FromBullet(m_bulletBody->getLinearVelocity());
    m_dynamicBody->m_angularVelocity = FromBullet(m_bulletBody->getAngularVelocity());
    m_dynamicBody->m_sleeping = !m_bulletBody->isActive();
    const btTransform pose = m_bulletBody->getWorldTransform() * m_bodyToObject.inverse();
    m_current = {FromBullet(pose.getOrigin()), FromBullet(pose.getRotation())};
    Show(m_current);
}

void Actor::Interpolate(float fraction) {
    // A move by the game is left for BeforeStep to find; showing a pose here would overwrite it.
    if (!m_dynamicBody || WasMovedByGame()) return;
    Show({Lerp(m_previous.position, m_current.position, fraction),
          Lerp(m_previous.rotation, m_current.rotation, fraction)});
}

void Actor::Show(const Pose& pose) {
    m_object.SetPosition(pose.position);
    m_object.SetRotation(pose.rotation);
    // Read back from the object, since WasMovedByGame compares exactly and rounding through a
    // parent would look like a move.
    m_shownLocally = LocalPose();
}

}  // namespace Engine
