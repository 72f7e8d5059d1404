/*
 * Mirrors the enabled colliders and joints in a Bullet world and steps it. Forget and Remove take
 * things out and set m_incomplete; the next Step fills the gaps from the lists it is given, actors
 * before constraints, as a constraint needs both its actors. Bullet then runs between BeforeStep
 * and AfterStep, and contacts that were absent before are reported. The world, the constraints and
 * m_actorOfCollider hold plain pointers to actors or their bodies, so an actor must leave all
 * three before it is destroyed.
 */
#include "engine/physics/internal/Simulation.h"

#include "engine/physics/Joint.h"
#include "engine/physics/internal/PhysicsWorld.h"

namespace Engine {
namespace {

/// The pools only spare allocations; at their default size they take longer to set up than a frame lasts.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

const Actor& ActorOf(const btBroadphaseProxy& proxy) {
    return Actor::Of(*static_cast<const btCollisionObject*>(proxy.m_clientObject));
}

}  // namespace

Simulation::Simulation(const PhysicsSettings& settings) : m_settings(settings), m_configuration(SmallPools()) {
    m_world.setGravity(ToBullet(settings.gravity));
    m_world.setForceUpdateAllAabbs(false);
    m_world.getSolverInfo().m_numIterations = settings.solverIterations;
    // Otherwise the order of contacts, and so the outcome, depends on addresses.
    m_world.getDispatchInfo().m_deterministicOverlappingPairs = true;
    m_world.getPairCache()->setOverlapFilterCallback(this);
}

// The actors must go while the world still exists. Members are destroyed in reverse order, so
// otherwise the world's destructor would reach for bodies already freed.
Simulation::~Simulation() {
    while (!m_actors.empty()) Remove(*m_actors.back());
}

// Bullet asks this in place of its own group and mask test. Two actors are not paired when neither
// has a dynamic body, as neither could give way.
bool Simulation::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
    const Actor& a = ActorOf(*first);
    const Actor& b = ActorOf(*second);
    return (a.DynamicBody() || b.DynamicBody()) && m_settings.LayersMeet(a.Layer(), b.Layer());
}

void Simulation::Forget(const SceneObject& owner) {
    // Set even when no actor is found, since the owner may just have gained its first collider.
    m_incomplete = true;
    if (Actor* actor = FindActor(owner)) Remove(*actor);
}

void Simulation::Forget(const Collider& collider) {
    if (const auto found = m_actorOfCollider.find(&collider); found != m_actorOfCollider.end()) Remove(*found->second);
}

void Simulation::Forget(const Joint& joint) {
    m_incomplete = true;
    // The extracted entry keeps the constraint alive until the world has let go of it.
    if (const auto entry = m_constraints.extract(&joint)) m_world.removeConstraint(entry.mapped().get());
}

Actor* Simulation::FindActor(const SceneObject& owner) const {
    const auto found = std::ranges::find(m_actors, &owner, [](const auto& actor) { return &actor->Object(); });
    return found == m_actors.end() ? nullptr : found->get();
}

void Simulation::Remove(Actor& actor) {
    m_incomplete = true;
    btRigidBody& body = actor.BulletBody();
    // Each Forget also drops the body's reference to the constraint, so the loop ends. Bullet
    // records these references only for constraints added with collisions between the linked
    // bodies disabled, as AddMissingConstraints does.
    while (body.getNumConstraintRefs() > 0) {
        Forget(*static_cast<const Joint*>(body.getConstraintRef(0)->getUserConstraintPtr()));
    }
    m_world.removeRigidBody(&body);
    for (const Collider* collider : actor.Colliders()) m_actorOfCollider.erase(collider);
    std::erase_if(m_actors, [&](const auto& owned) { return owned.get() == &actor; });
}

void Simulation::Step(const std::vector<Collider*>& colliders, const std::vector<Joint*>& joints) {
    // Backwards, as Remove erases from m_actors and would shift the ones still to be visited.
    for (size_t i = m_actors.size(); i-- > 0;) {
        if (m_actors[i]->IsOutdated()) Remove(*m_actors[i]);
    }
    if (std::exchange(m_incomplete, false)) {
        AddMissingActors(colliders);
        AddMissingConstraints(joints);
        // Whatever they were resting on may be gone.
        for (const auto& actor : m_actors) actor->BulletBody().activate();
    }

    m_moving = false;
    // With || in place of |=, BeforeStep would be skipped for the actors after the first that
    // moves.
    for (const auto& actor : m_actors) m_moving |= actor->BeforeStep();
    if (!m_moving) return;
    // Zero substeps make Bullet advance once by exactly this time, instead of saving time up for
    // steps of its own length.
    m_world.stepSimulation(Time::FIXED_DELTA_TIME, 0);
    for (const auto& actor : m_actors) actor->AfterStep();
    for (const NewContact& contact : FindNewContacts()) Report(contact);
}

void Simulation::Interpolate(float fraction) {
    if (!m_moving) return;
    for (const auto& actor : m_actors) actor->Interpolate(fraction);
}

void Simulation::AddMissingActors(const std::vector<Collider*>& colliders) {
    Platform::OrderedMap<SceneObject*, std::vector<const Collider*>> missing;
    for (const Collider* collider : colliders) {
        if (!PhysicsWorld::IsObstacle(*collider) || m_actorOfCollider.contains(collider)) continue;
        missing.FindOrAdd(&collider->Owner()).push_back(collider);
    }
    for (const auto& [owner, own] : missing) {
        Actor& actor = *m_actors.emplace_back(std::make_unique<Actor>(*owner, own));
        for (const Collider* collider : own) m_actorOfCollider[collider] = &actor;
        m_world.addRigidBody(&actor.BulletBody());
    }
    // The sort moves the unique_ptrs and not the actors, so the pointers in m_actorOfCollider stay
    // valid.
    std::ranges::stable_sort(m_actors, {}, &Actor::Depth);
}

void Simulation::AddMissingConstraints(const std::vector<Joint*>& joints) {
    for (Joint* joint : joints) {
        // A joint that cannot be built yet is passed over and tried again the next time
        // m_incomplete is set.
        if (m_constraints.contains(joint) || !joint->m_connectedBody) continue;
        Actor* own = FindActor(joint->Object());
        Actor* connected = FindActor(joint->m_connectedBody->Object());
        if (!own || !connected || !(own->DynamicBody() || connected->DynamicBody())) continue;
        const auto& constraint = m_constraints[joint] = MakeConstraint(*joint, *own, *connected);
        constraint->setUserConstraintPtr(joint);
        m_world.addConstraint(constraint.get(), /*disableCollisionsBetweenLinkedBodies=*/true);
    }
}

std::unique_ptr<btTypedConstraint> Simulation::MakeConstraint(const Joint& joint, Actor& own, Actor& connected) {
    // Bullet's hinge turns about its frame's z, and its ball twists about x.
    const bool hinge = joint.m_kind == Joint::Kind::Hinge;
    // Turns Bullet's axis onto the joint's. The same frame is then given to both bodies: at the
    // own object's origin, and at the rest pose for the connected one.
    const Quat frame(hinge ? FORWARD : RIGHT, Normalized(joint.m_axis));
    const btTransform inOwn = own.ToBodySpace(Vec3(0), frame);
    const btTransform inConnected = connected.ToBodySpace(joint.m_restPosition, joint.m_restRotation * frame);
    if (hinge) {
        auto made = std::make_unique<btHingeConstraint>(own.BulletBody(), connected.BulletBody(), inOwn, inConnected);
        made->setLimit(glm::radians(joint.m_hingeLimits.x), glm::radians(joint.m_hingeLimits.y));
        return made;
    }
    auto made = std::make_unique<btConeTwistConstraint>(connected.BulletBody(), own.BulletBody(), inConnected, inOwn);
    const float swing = glm::radians(joint.m_swingLimit);
    made->setLimit(swing, swing, glm::radians(joint.m_twistLimit));
    return made;
}

std::vector<Simulation::NewContact> Simulation::FindNewContacts() {
    std::vector<NewContact> contacts;
    std::set<ObjectPair> touching;
    for (int i = 0; i < m_dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *m_dispatcher.getManifoldByIndexInternal(i);
        if (manifold.getNumContacts() == 0) continue;
        const auto note = [&](const Actor& own, const Actor& other) {
            const ObjectPair pair{&own.Object(), &other.Object()};
            // The pair is inserted before the old set is consulted, so that a lasting contact
            // stays known. Touching at steps 1 to 3 gives one contact, at step 1; parting at step
            // 4 and landing at step 5 gives another. A second manifold for the same pair fails the
            // insert.
            if (!own.HasListeners() || !touching.insert(pair).second || m_touching.contains(pair)) return;
            const Vec3 point = FromBullet(manifold.getContactPoint(0).getPositionWorldOnB());
            contacts.push_back({&own.Object(), &other.Object(), point, own.VelocityBeforeStep()});
        };
        note(Actor::Of(*manifold.getBody0()), Actor::Of(*manifold.getBody1()));
        note(Actor::Of(*manifold.getBody1()), Actor::Of(*manifold.getBody0()));
    }
    m_touching = std::move(touching);
    return contacts;
}

void Simulation::Report(const NewContact& contact) {
    // A listener called for an earlier contact may have destroyed either object.
    if (!contact.listener || !contact.other) return;
    const Handle obstacle = contact.other->GetComponent<RigidBody>();
    // Read before the listeners run, since they may turn the obstacle dynamic.
    const bool wasKinematic = obstacle && obstacle->IsKinematic();
    const Handle body = contact.listener->GetComponent<RigidBody>();
    for (IContactListener* listener : contact.listener->GetComponents<IContactListener>()) {
        Guarded("a contact", [&] { listener->OnContactBegin({*contact.other, contact.point, contact.velocity}); });
    }
    // The step took the obstacle for immovable. As it has given way after all, the body ploughs on into it.
    if (body && obstacle && wasKinematic && !obstacle->IsKinematic()) body->SetVelocity(contact.velocity);
}

}  // namespace Engine
