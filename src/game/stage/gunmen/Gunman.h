#pragma once

#include "engine/Engine.h"
#include "game/stage/gunmen/Damageable.h"

namespace Engine {
class BodyRenderer;
class RigidBody;
}  // namespace Engine

namespace Trackmire {

class Gun;
class InputController;

/// A figure of a stage, on either side. He arms himself, fires on every shot, and dies as a ragdoll.
class Gunman final : public Engine::Component, public IDamageable {
public:
    /// The dead are moved to this layer, which aim lines pass through.
    static constexpr int DEAD_LAYER = 9;

    static void Describe(Engine::Fields<Gunman>& fields);

    Engine::BodyRenderer& Body() const { return *m_body; }
    /// The root of the ragdoll.
    Engine::RigidBody& GetRigidbody() const { return *m_ragdollRB.at(0); }
    const std::vector<Engine::Handle<Gun>>& Guns() const { return m_heldGuns; }
    bool IsEnemy() const { return !m_civilian; }
    bool IsBoss() const { return m_isBoss; }
    bool IsKilled() const { return m_killed; }
    bool IsStationary() const { return m_stationary; }
    bool CanShoot() const { return m_canShoot; }

    /// A shot, which takes effect at his next update: whoever is hit still fires in the same volley.
    void TakeDamage(Engine::Vec3 hitDir, Engine::Vec3 hitPos);
    /// Knocks him over without a shot.
    void ReceiveRandomBullet();
    void Damage(Engine::Vec3 hitDir, Engine::Vec3 hitPos) override;

private:
    struct Hit {
        Engine::Vec3 direction;
        Engine::Vec3 position;
    };

    void OnCreated() override;
    void Update() override;
    void LateUpdate() override;

    void Subscribe();
    void JoinSide();
    void Arm();
    void SetBossHat() const;
    void ShowProtectNotice();
    Engine::Routine HideProtectNottice();

    void OnGameStarted();
    void OnArrived();
    void AllowShooting();
    void OnShoot();
    void StandDown();
    void Retire();

    void GunmanDead();
    void SetRagdollKinematic(bool kinematic) const;
    void SetMaxSpin(float radiansPerSecond) const;
    void ShowHitEffect(Engine::Vec3 hitPos) const;

    Engine::Template m_gun;
    std::vector<Engine::Handle<Engine::SceneObject>> m_gunHolders;
    std::vector<Engine::Handle<Engine::RigidBody>> m_ragdollRB;
    Engine::Handle<Engine::BodyRenderer> m_body;
    Engine::Handle<Engine::SceneObject> m_protectNotice;
    Engine::Handle<Engine::SceneObject> m_hats;
    Engine::Handle<Engine::SceneObject> m_faceDeco;
    bool m_isBoss = false;
    bool m_civilian = false;
    bool m_stationary = false;

    std::vector<Engine::Handle<Gun>> m_heldGuns;
    Engine::Handle<InputController> m_inputController;
    Engine::Handle<Damageable> m_damageable;
    std::optional<Hit> m_lastHit;
    bool m_killed = false;
    bool m_canShoot = false;
    /// The camera is still on its way to his stage, and nothing can hurt him.
    bool m_awaitingCamera = false;
    /// His stage is being restarted, and he has no more say in it.
    bool m_retired = false;
};

}  // namespace Trackmire
