/*
 * Turns a log's contact with a gunman into damage that pushes him away from the log's centre.
 */
#include "game/stage/props/Log.h"

#include "game/stage/gunmen/Gunman.h"

namespace Trackmire {

namespace {

constexpr float DAMAGE_FORCE = 100;
constexpr float MIN_HARMFUL_SPEED = 0.25f;

}  // namespace

REGISTER_COMPONENT(Log);

void Log::OnContactBegin(const Engine::Contact& contact) {
    const Gunman* gunman = contact.other.GetComponentInParent<Gunman>();
    // Below this speed a touch is harmless, so a gunman can rest against a log that has all but
    // stopped.
    if (!gunman || glm::length(contact.velocity) < MIN_HARMFUL_SPEED) return;
    const Engine::Vec3 away = gunman->Object().Position() - Object().Position();
    Engine::Handle(gunman->Object().GetComponent<Damageable>())->TakeDamage(away * DAMAGE_FORCE, contact.point);
}

}  // namespace Trackmire
