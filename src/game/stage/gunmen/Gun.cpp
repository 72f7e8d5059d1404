/*
 * Aims and fires one gun. While aim lines are shown, `Update` prepares the shot: a pistol traces a
 * mirrored line and fills `m_hitTargets`, a shotgun lays out the ends of its fan in
 * `m_shotgunBlastLines`. Firing reads these stored results, so a shot follows the aim of the
 * latest update. Hits pass through `Strike` to props and gunmen. Once `DropGun` has set
 * `m_disabled`, neither aiming nor firing runs again.
 */
#include "game/stage/gunmen/Gun.h"

#include "core/facade/Vodevudu.h"
#include "core/facade/access/AudioAccess.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/renderers/LineRenderer.h"
#include "game/stage/GameplayEvents.h"
#include "game/stage/gunmen/Gunman.h"
#include "game/stage/props/Triggerable.h"

namespace Trackmire {

using Engine::SceneObject;
using Engine::Vec3;

namespace {

constexpr const char* ANIM_SHOOT = "Shoot";
constexpr float BULLET_STRENGTH = 5000;
constexpr float SHOTGUN_REACH = 5;
/// Half an aiming step.
constexpr float SHOTGUN_RAY_ANGLE = 11.25f / 2;

constexpr float DROP_FORCE = 150;
constexpr float DROP_TORQUE = 8;
constexpr float DROP_MAX_SPIN = 100;

/// Each has a channel to itself, so that one volley is heard in full.
constexpr int SHOTGUN_CHANNEL = 2;
constexpr int PISTOL_CHANNEL = 3;
constexpr int RICOCHET_CHANNEL = 5;

void Play(const TQAudio::AudioClipReference& clip, int channel) {
    TQCore::Vodevudu::Audio()->PlaySFX(clip, {.channel = channel});
}

bool Reflects(const SceneObject& object) {
    return object.Tag() == "Reflect";
}

// Searches upwards from the collider's object, so that a hit on a limb still finds the gunman
// above it. `direction` is a unit vector, which makes the push he receives 5000 long.
void Strike(const SceneObject& target, Vec3 direction, Vec3 point) {
    if (const auto* prop = target.GetComponentInParent<Triggerable>()) prop->Trigger();
    if (auto* gunman = target.GetComponentInParent<Gunman>()) gunman->TakeDamage(direction * BULLET_STRENGTH, point);
}

}  // namespace

REGISTER_COMPONENT(Gun);

void Gun::Describe(Engine::Fields<Gun>& fields) {
    fields.Field("animator", &Gun::m_animator)
        .Field("muzzle", &Gun::m_muzzle)
        .Field("aimDistance", &Gun::m_aimDistance)
        .Field("particle", &Gun::m_particle)
        .Field("mask", &Gun::m_mask)
        .Field("shotgun", &Gun::m_shotgun)
        .Field("shotgunRange", &Gun::m_shotgunRange)
        .Field("shotgunCone", &Gun::m_shotgunCone);
}

void Gun::OnCreated() {
    m_aimLine = Object().GetComponent<Engine::LineRenderer>();
    m_gunman = Object().GetComponentInParent<Gunman>();
    GameplayEvents& events = GameplayEvents::Get();
    for (auto* event : {&events.GameStarted, &events.LevelTransitionFinished, &events.PostResetLevelEvent}) {
        event->Add(this, [this] { m_showAimLines = true; });
    }
    events.LevelComplete.Add(this, [this] { m_showAimLines = false; });
}

void Gun::Update() {
    if (m_disabled) return;
    if (m_shotgun) {
        if (m_showAimLines) NewShotgunCone();
        m_shotgunCone->SetActive(m_showAimLines);
        return;
    }
    std::vector<Vec3> points;
    if (m_showAimLines) {
        m_hitTargets.clear();
        points.push_back(m_muzzle->Position());
        NewAimLine({m_muzzle->Position(), m_muzzle->Forward()}, points);
    }
    // With aim lines hidden `points` is still empty here, and passing it on wipes the line drawn
    // before.
    DrawAimLine(std::move(points));
}

void Gun::NewAimLine(const Engine::Ray& ray, std::vector<Vec3>& points) {
    // The muzzle is already in `points`, so the first call sees a size of 1. The last call that
    // casts sees 15 and adds the sixteenth point: the line has at most 15 segments, even between
    // two facing mirrors.
    if (points.size() > MAX_AIM_BOUNCES) return;
    const auto hit = Engine::Physics::Raycast(ray, m_aimDistance, m_mask);
    points.push_back(hit ? hit->point : ray.PointAt(m_aimDistance));
    if (hit) {
        SceneObject& target = hit->collider->Owner();
        if (Reflects(target)) NewAimLine({hit->point, glm::reflect(ray.direction, hit->normal)}, points);
        // Recorded after the recursion has returned, which is what puts the far end of the line
        // first in the map.
        m_hitTargets.TryAdd(&target, {ray.direction, hit->point});
    }
    ReportAim(hit.has_value());
}

void Gun::NewShotgunCone() {
    const Vec3 muzzle = m_muzzle->Position();
    const Vec3 ahead = muzzle - m_gunman->Object().Position();
    // The fan is centred on the line from the gunman to the muzzle, measured from the x axis
    // towards z; the muzzle's own rotation plays no part.
    const float heading = std::atan2(ahead.z, ahead.x);
    m_shotgunBlastLines.clear();
    // Two rays for each aiming step on either side, plus the middle one. A range of 3 gives rays
    // -6 to 6, which is 13 rays 5.625 degrees apart, reaching 33.75 degrees to each side.
    for (int ray = -2 * m_shotgunRange; ray <= 2 * m_shotgunRange; ++ray) {
        const float angle = heading + glm::radians(SHOTGUN_RAY_ANGLE * static_cast<float>(ray));
        m_shotgunBlastLines.push_back(muzzle + SHOTGUN_REACH * Vec3(std::cos(angle), 0, std::sin(angle)));
    }
}

void Gun::ReportAim(bool hitting) {
    // Stores the new state and compares it with the old one, so that the event goes out on a
    // change and not on a repeat.
    if (std::exchange(m_hitting, hitting) != hitting) GameplayEvents::SendAimingPersonEvent(hitting);
}

void Gun::DrawAimLine(std::vector<Vec3> points) const {
    if (m_aimLine) m_aimLine->SetPositions(std::move(points));
}

void Gun::ShootGun() {
    if (m_disabled || !m_gunman->CanShoot()) return;
    m_shotgun ? FireShotgun() : FirePistol();
}

void Gun::FirePistol() const {
    Play(TQAudio::Sounds().Pistol, PISTOL_CHANNEL);
    PlayShotEffect();
    for (const auto& [target, hit] : m_hitTargets) {
        // A target may have been destroyed since the line was traced, which leaves its handle
        // empty.
        if (!target) continue;
        if (Reflects(*target)) {
            Play(TQAudio::Sounds().RiotShieldHit, RICOCHET_CHANNEL);
        } else {
            Strike(*target, hit.hitDirection, hit.hitPoint);
        }
    }
}

void Gun::FireShotgun() const {
    Play(TQAudio::Sounds().Shotgun, SHOTGUN_CHANNEL);
    PlayShotEffect();
    const Vec3 muzzle = m_muzzle->Position();
    for (const Vec3 end : m_shotgunBlastLines) {
        const Engine::Ray ray{muzzle, Engine::Normalized(end - muzzle)};
        // Takes in whatever stands along the ray, not just the nearest hit. Neighbouring rays can
        // strike the same gunman; he keeps the last hit he is given.
        for (const Engine::RayHit& hit : Engine::Physics::RaycastAll(ray, SHOTGUN_REACH, m_mask)) {
            Strike(hit.collider->Owner(), ray.direction, hit.point);
        }
    }
}

void Gun::PlayShotEffect() const {
    if (m_animator) m_animator->Play(ANIM_SHOOT);
    m_particle->SetActive(true);
}

void Gun::DropGun() {
    // Ends `Update`, so the line and the cone have to be hidden here: no later frame would do it.
    m_disabled = true;
    const Engine::Handle body = Object().GetComponent<Engine::RigidBody>();
    // Comes before the force and the torque, since a kinematic body does not respond to them.
    body->SetKinematic(false);
    body->AddForce(Object().Forward() * DROP_FORCE);
    body->SetMaxAngularVelocity(DROP_MAX_SPIN);
    body->AddTorque(Object().Right() * DROP_TORQUE);
    Object().SetParent(nullptr);
    DrawAimLine({});
    if (m_shotgunCone) m_shotgunCone->SetActive(false);
}

}  // namespace Trackmire
