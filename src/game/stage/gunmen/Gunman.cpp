/*
 * Runs a gunman from arming to ragdoll. On creation he subscribes to the stage's events, joins a
 * side and gets his guns; a shoot event then fires them. A hit is stored by `TakeDamage`, handed
 * to `m_damageable` in `Update`, and carried out in `Damage`, which kills him and throws the body.
 * `LateUpdate` then asks the shared `StageOutcome` whether the stage is won. `m_killed` and
 * `m_retired` keep later events from giving him back his fire.
 */
#include "game/stage/gunmen/Gunman.h"
#include "game/screens/cosmetics/ProjectCosmetics.h"

#include "core/facade/Vodevudu.h"
#include "core/facade/access/AudioAccess.h"
#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/renderers/BodyRenderer.h"
#include "game/stage/GameplayEvents.h"
#include "game/stage/gunmen/Gun.h"
#include "game/stage/gunmen/GunmanSettings.h"
#include "game/stage/gunmen/StageOutcome.h"
#include "game/stage/input/InputController.h"
#include "game/stage/levels/LevelManager.h"
#include "game/stage/look/ShowOnlyChild.h"
#include "settings/Settings.h"
#include "settings/blocks/game/GameplaySettings.h"

namespace Trackmire {

using Engine::SceneObject;
using Engine::Vec3;

namespace {

/// Added to the protect notice's time on a stage that the camera glides to.
constexpr float NOTICE_GLIDE_ALLOWANCE = 2.45f;
constexpr float TUMBLE_SECONDS = 1;
constexpr float TUMBLE_MAX_SPIN = 150;
constexpr float TUMBLE_RANDOMNESS = 2.5f;

void PlayHitSound() {
    const TQAudio::AudioSoundList& list = TQAudio::Sounds();
    const std::array hits{&list.Hit_1, &list.Hit_2, &list.Hit_3, &list.Hit_4, &list.Hit_5, &list.Hit_6};
    TQCore::Vodevudu::Audio()->PlayOneShotSFX(*hits[Engine::Random::Range(0, static_cast<int>(hits.size()))]);
}

void StopAnimator(const SceneObject& object) {
    if (auto* animator = object.GetComponent<Engine::Animator>()) animator->SetEnabled(false);
}

// Swaps x and z and drops y, so that a shot along x spins the body about z, as a push from that
// side would. Each axis is then scaled at random: a hit of (5000, 0, 0) gives a torque about z
// between -12500 and 12500.
Vec3 RandomTumble(Vec3 hitDir) {
    Vec3 factors;
    for (int axis = 0; axis < 3; ++axis) factors[axis] = Engine::Random::Range(-TUMBLE_RANDOMNESS, TUMBLE_RANDOMNESS);
    return Vec3(hitDir.z, 0, hitDir.x) * factors;
}

}  // namespace

REGISTER_COMPONENT(Gunman);

void Gunman::Describe(Engine::Fields<Gunman>& fields) {
    fields.Field("gun", &Gunman::m_gun)
        .Field("gunHolders", &Gunman::m_gunHolders)
        .Field("ragdollRB", &Gunman::m_ragdollRB)
        .Field("body", &Gunman::m_body)
        .Field("protectNotice", &Gunman::m_protectNotice)
        .Field("hats", &Gunman::m_hats)
        .Field("faceDeco", &Gunman::m_faceDeco)
        .Field("isBoss", &Gunman::m_isBoss)
        .Field("civilian", &Gunman::m_civilian)
        .Field("stationary", &Gunman::m_stationary);
}

void Gunman::OnCreated() {
    m_inputController = Object().GetComponent<InputController>();
    m_damageable = Object().GetComponent<Damageable>();
    // A figure created while the camera is still moving starts out immune, and `OnArrived` lifts
    // this.
    m_awaitingCamera = LevelManager::Instance().IsInTransition();
    StageOutcome::Get().Reopen();
    Subscribe();
    JoinSide();

    m_damageable->RegisterDamageable(*this);
    m_damageable->CanDamage(!m_awaitingCamera);
    m_body->SetMaterial(GunmanSettings::Instance().GetMaterialForColour(m_civilian ? GunmanSettings::PLAYER_COLOUR
                                                                                   : GunmanSettings::ENEMY_COLOUR));
    SetRagdollKinematic(true);
    Arm();
    m_inputController->SetStationary(m_stationary);
    SetBossHat();
}

void Gunman::Subscribe() {
    GameplayEvents& events = GameplayEvents::Get();
    events.ShootEvent.Add(this, &Gunman::OnShoot);
    events.LevelComplete.Add(this, &Gunman::StandDown);
    events.ResetLevelEvent.Add(this, &Gunman::Retire);
    events.GameStarted.Add(this, &Gunman::OnGameStarted);
    events.LevelTransitionFinished.Add(this, &Gunman::OnArrived);
    events.PostResetLevelEvent.Add(this, &Gunman::AllowShooting);
    // With several civilians this runs once for each, but the first run takes the whole list of
    // enemies and the others find it empty.
    if (m_civilian) events.DefeatEverybody.Add(this, [] { StageOutcome::Get().DefeatEnemies(); });
}

void Gunman::JoinSide() {
    LevelManager& levels = LevelManager::Instance();
    if (m_isBoss) levels.SetLevelBoss(*this);
    m_protectNotice->SetActive(false);
    if (m_civilian) {
        // On level 0 the notice waits for `OnGameStarted` instead.
        if (levels.Level() != 0) ShowProtectNotice();
        levels.RegisterPlayerGunman(*this);
    } else {
        StageOutcome::Get().AddEnemy(*this);
        levels.RegisterEnemyGunman(*this);
    }
}

void Gunman::Arm() {
    for (const auto& holder : m_gunHolders) {
        SceneObject& object = m_gun.Instantiate(holder->Position(), holder->Rotation(), holder.Get());
        Gun* gun = object.GetComponent<Gun>();
        // An instance without a `Gun` stays in the holder as mere decoration and is left out of
        // firing and dropping.
        if (!gun) continue;
        // Points the gun away from the middle of the figure and keeps it level. A holder at (1,
        // 1.2, 0) from his position gives a forward of (1, 0, 0).
        object.SetForward((holder->Position() - Object().Position()) * Vec3(1, 0, 1));
        m_heldGuns.emplace_back(gun);
    }
}

void Gunman::SetBossHat() const {
    const auto look = m_isBoss ? std::optional(LevelManager::Instance().World()) : std::nullopt;
    ShowOnlyChild(*m_hats, look);
    ShowOnlyChild(*m_faceDeco, look);
}

void Gunman::ShowProtectNotice() {
    m_protectNotice->SetActive(true);
    StartRoutine(HideProtectNottice());
}

Engine::Routine Gunman::HideProtectNottice() {
    const float delay = static_cast<float>(Settings::Gameplay()->protectNoticeDelay) / 1000;
    // The setting is in milliseconds: 3000 on level 1 makes 3 + 2.45 = 5.45 seconds.
    co_await Engine::WaitForSeconds(delay + (LevelManager::Instance().Level() >= 1 ? NOTICE_GLIDE_ALLOWANCE : 0));
    // In world 0 the notice stays up until the civilian dies.
    if (LevelManager::Instance().World() != 0) m_protectNotice->SetActive(false);
}

void Gunman::OnGameStarted() {
    if (m_civilian) ShowProtectNotice();
    AllowShooting();
}

void Gunman::OnArrived() {
    // Clearing the flag in the same step lets just the first arrival switch damage on. Without the
    // check on `m_retired`, a figure that had stood down for a restart could be hurt again.
    if (std::exchange(m_awaitingCamera, false) && !m_retired) m_damageable->CanDamage(true);
    AllowShooting();
}

void Gunman::AllowShooting() {
    m_canShoot = !m_killed && !m_retired;
}

void Gunman::OnShoot() {
    if (!m_canShoot) return;
    for (const auto& gun : m_heldGuns) gun->ShootGun();
}

void Gunman::StandDown() {
    m_canShoot = false;
    m_damageable->CanDamage(false);
}

// `m_retired` matters to `LateUpdate` as well: this empties the list of enemies, which
// `CheckForWin` would otherwise take for a victory.
void Gunman::Retire() {
    m_retired = true;
    StandDown();
    StageOutcome::Get().ForgetEnemies();
}

// Several hits before the next update overwrite one another, and the last one counts. A civilian's
// hit is reported at once, before anyone dies of the volley, so that a boss killed by the same
// volley does not win the stage whatever the order of updates.
void Gunman::TakeDamage(Vec3 hitDir, Vec3 hitPos) {
    if (m_awaitingCamera) return;
    m_lastHit = {hitDir, hitPos};
    if (m_civilian) StageOutcome::Get().OnPlayerShot();
}

// Unlike a real shot, this takes away his fire at once. The direction has length 1 and lies in the
// x-y plane, so the push is tiny beside a bullet's 5000.
void Gunman::ReceiveRandomBullet() {
    m_canShoot = false;
    TakeDamage(Vec3(Engine::Normalized(Engine::Random::InsideUnitCircle()), 0), Object().Position());
}

void Gunman::Update() {
    // The hit is not cleared and is passed on again at each update; once he is dead, `Damage`
    // returns at its first line.
    if (m_lastHit) m_damageable->TakeDamage(m_lastHit->direction, m_lastHit->position);
}

void Gunman::LateUpdate() {
    // Comes after the updates in which hits take effect. If a civilian and the last enemy die in
    // the same frame, the loss is already on record and no win follows.
    if (!m_retired) StageOutcome::Get().CheckForWin();
}

void Gunman::Damage(Vec3 hitDir, Vec3 hitPos) {
    if (m_killed) return;
    // Must come before the forces: it frees the limbs from being kinematic. Once the stage is won
    // the hit no longer kills.
    if (!StageOutcome::Get().IsWon()) GunmanDead();
    GetRigidbody().AddForceAtPosition(hitDir, hitPos);
    SetMaxSpin(TUMBLE_MAX_SPIN);
    GetRigidbody().AddTorque(RandomTumble(hitDir));
    ShowHitEffect(hitPos);
    // A limit of zero stops the limbs from turning, so the body does not roll on after its second
    // of tumbling.
    StartRoutine(Engine::After(Engine::WaitForSeconds(TUMBLE_SECONDS), [this] { SetMaxSpin(0); }));
}

void Gunman::GunmanDead() {
    // A running animator would go on posing the limbs and work against the ragdoll.
    StopAnimator(Object());
    StopAnimator(Object().Child(0));
    m_killed = true;
    m_canShoot = false;
    m_inputController->SetDisabled(true);
    PlayHitSound();

    for (const auto& gun : m_heldGuns) gun->DropGun();
    // Guns and hats leave his hierarchy before the layer is changed, so the recursive call below
    // does not put them on the dead layer. `m_hats` still reaches the hats after the move.
    m_hats->SetParent(Object().Parent());
    SetRagdollKinematic(false);
    Object().SetLayerRecursively(DEAD_LAYER);

    if (m_civilian) {
        m_protectNotice->SetActive(false);
        StageOutcome::Get().OnPlayerDied();
    } else {
        StageOutcome::Get().OnEnemyDied(*this);
    }
}

void Gunman::SetRagdollKinematic(bool kinematic) const {
    for (const auto& limb : m_ragdollRB) limb->SetKinematic(kinematic);
    // Includes inactive hats, since `SetBossHat` may have hidden some of them.
    for (auto* hat : m_hats->GetComponentsInChildren<Engine::RigidBody>(Engine::Inactive::Include)) {
        hat->SetKinematic(kinematic);
    }
}

void Gunman::SetMaxSpin(float radiansPerSecond) const {
    for (const auto& limb : m_ragdollRB) limb->SetMaxAngularVelocity(radiansPerSecond);
}

void Gunman::ShowHitEffect(Vec3 hitPos) const {
    if (const Engine::Template effect = ProjectCosmetics::Instance().GetVFXForCurrentCosmetic()) {
        // Attached to the root bone, so that the effect travels with the falling body.
        effect.Instantiate(hitPos, Engine::NO_ROTATION, &m_body->RootBone());
    }
}

}  // namespace Trackmire
