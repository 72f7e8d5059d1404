/*
 * Plays the shot on the showcase gunman. Config supplies the effect, and the ShowNewCosmetic
 * event, subscribed in OnCreated, spawns it at the hit point, lets the ragdoll fall with a push
 * and a spin, frees the gun and plays the pistol sound.
 */
#include "game/screens/cosmetics/GunManNewUnlock.h"

#include "core/facade/Tarvok.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/particles/ParticleSystem.h"
#include "game/stage/GameplayEvents.h"

namespace Trackmire {

namespace {

constexpr float FORCE = 500;
constexpr float MAX_VEL = 150;
constexpr float RANDOM_DIRECTION = 4.5f;
constexpr int SHOT_CHANNEL = 3;

}  // namespace

REGISTER_COMPONENT(GunManNewUnlock);

void GunManNewUnlock::Describe(Engine::Fields<GunManNewUnlock>& fields) {
    fields.Field("hitLocation", &GunManNewUnlock::m_hitLocation)
        .Field("hips", &GunManNewUnlock::m_hips)
        .Field("ragdollRB", &GunManNewUnlock::m_ragdollRB)
        .Field("gun", &GunManNewUnlock::m_gun)
        .Field("vfx", &GunManNewUnlock::m_vfx);
}

void GunManNewUnlock::OnCreated() {
    GameplayEvents::Get().ShowNewCosmetic.Add(this, &GunManNewUnlock::ShowNewCosmetic);
}

void GunManNewUnlock::ShowNewCosmetic() {
    ShowEffect();
    ThrowBody();
    DropGun();
    Tarvok::PlaySFX(TQAudio::Sounds().Pistol, {.channel = SHOT_CHANNEL});
}

void GunManNewUnlock::ShowEffect() const {
    // Without an effect from Config, the rest of the shot still plays.
    if (!m_vfx) return;
    const Engine::SceneObject& effect = m_vfx.Instantiate(m_hitLocation->Position(), Engine::NO_ROTATION, m_hips.Get());
    // Effects are made for a stage, whose floor is at 0.
    for (auto* particles : effect.GetComponentsInChildren<Engine::ParticleSystem>()) {
        // For a gunman at height 100, a floor of 0 moves up to 100, level with his position.
        particles->Settings().floorHeight += Object().Position().y;
    }
}

void GunManNewUnlock::ThrowBody() const {
    for (const auto& limb : m_ragdollRB) {
        limb->SetMaxAngularVelocity(MAX_VEL);
        // A kinematic body ignores forces, so this must come before the push.
        limb->SetKinematic(false);
        limb->AddForce((Engine::FORWARD + Engine::RIGHT) * FORCE);
    }
    // The spin grows with the hit's horizontal distance from the gunman's origin; height is left
    // out. With an offset of x 0.2 and z -0.1, and random factors of 4 and 3, the torque is -0.4
    // about x and 0.6 about z.
    const Engine::Vec3 offset = m_hitLocation->Position() - Object().Position();
    const float aboutX = Engine::Random::Range(-RANDOM_DIRECTION, RANDOM_DIRECTION);
    const float aboutZ = Engine::Random::Range(-RANDOM_DIRECTION, RANDOM_DIRECTION);
    m_ragdollRB.at(0)->AddTorque({offset.z * aboutX, 0, offset.x * aboutZ});
}

void GunManNewUnlock::DropGun() const {
    // A rigid body means that the gun has been dropped already, so a second shot adds no further
    // parts.
    if (m_gun->GetComponent<Engine::RigidBody>()) return;
    m_gun->SetParent(Object().Parent());
    m_gun->AddComponent<Engine::RigidBody>();
    m_gun->AddComponent<Engine::BoxCollider>();
}

}  // namespace Trackmire
