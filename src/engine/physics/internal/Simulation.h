#pragma once

#include <map>
#include <set>
#include <unordered_map>

#include "engine/physics/internal/Actor.h"
#include "engine/physics/internal/PhysicsSettings.h"

namespace Engine {

class Joint;

/// The Bullet world. What is forgotten leaves it at once and, if it is still enabled, is made anew at the next step.
class Simulation : private btOverlapFilterCallback {
public:
    explicit Simulation(const PhysicsSettings& settings);
    ~Simulation() override;

    void Forget(const SceneObject& owner);
    void Forget(const Collider& collider);
    void Forget(const Joint& joint);

    /// Contact listeners are called last, when Bullet is done.
    void Step(const std::vector<Collider*>& colliders, const std::vector<Joint*>& joints);
    void Interpolate(float fraction);

private:
    using ObjectPair = std::pair<const SceneObject*, const SceneObject*>;

    struct NewContact {
        Handle<SceneObject> listener;
        Handle<SceneObject> other;
        Vec3 point;
        Vec3 velocity;
    };

    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;

    Actor* FindActor(const SceneObject& owner) const;
    void Remove(Actor& actor);
    void AddMissingActors(const std::vector<Collider*>& colliders);
    void AddMissingConstraints(const std::vector<Joint*>& joints);
    static std::unique_ptr<btTypedConstraint> MakeConstraint(const Joint& joint, Actor& own, Actor& connected);
    std::vector<NewContact> FindNewContacts();
    static void Report(const NewContact& contact);

    const PhysicsSettings& m_settings;
    btDefaultCollisionConfiguration m_configuration;
    btCollisionDispatcher m_dispatcher{&m_configuration};
    btDbvtBroadphase m_broadphase;
    btSequentialImpulseConstraintSolver m_solver;
    btDiscreteDynamicsWorld m_world{&m_dispatcher, &m_broadphase, &m_solver, &m_configuration};

    /// Parents before their children, the order in which poses must be written.
    std::vector<std::unique_ptr<Actor>> m_actors;
    std::unordered_map<const Collider*, Actor*> m_actorOfCollider;
    std::map<const Joint*, std::unique_ptr<btTypedConstraint>> m_constraints;
    std::set<ObjectPair> m_touching;
    bool m_incomplete = true;
    bool m_moving = false;
};

}  // namespace Engine
