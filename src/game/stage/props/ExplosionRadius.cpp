/*
 * Collects the gunmen and barrels whose colliders enter the trigger, then throws the gunmen
 * outward and sets off the barrels when ExplodeBarrel is called. A neighbouring barrel goes off
 * through its Triggerable, so one blast can start another.
 */
#include "game/stage/props/ExplosionRadius.h"

#include "game/stage/gunmen/Gunman.h"
#include "game/stage/props/ExplodingBarrel.h"

namespace Trackmire {

namespace {

constexpr float EXPLOSION_MULTIPLIER = 3000;

template <class T>
void AddOnce(std::vector<Engine::Handle<T>>& list, T* entry) {
    // A null entry is the usual case, a collider without the component. The search keeps a gunman
    // with several colliders from being hit once for each of them.
    if (entry && std::ranges::find(list, entry, &Engine::Handle<T>::Get) == list.end()) list.emplace_back(entry);
}

}  // namespace

REGISTER_COMPONENT(ExplosionRadius);

void ExplosionRadius::OnTriggerEnter(Engine::Collider& other) {
    AddOnce(m_affectedGunmen, other.Object().GetComponentInParent<Gunman>());
    AddOnce(m_nearbyBarrels, other.Object().GetComponent<ExplodingBarrel>());
}

void ExplosionRadius::ExplodeBarrel() const {
    for (const auto& gunman : m_affectedGunmen) {
        // The handle is tested because the object may have gone since it entered.
        const auto* damageable = gunman ? gunman->Object().GetComponent<Damageable>() : nullptr;
        if (!damageable) continue;
        const Engine::Vec3 position = gunman->Object().Position();
        // The offset is not normalised, so its length scales the force: 2 units away gives 6000.
        damageable->TakeDamage((position - Object().Position()) * EXPLOSION_MULTIPLIER, position);
    }
    for (const auto& barrel : m_nearbyBarrels) {
        const auto* triggerable = barrel ? barrel->Object().GetComponentInParent<Triggerable>() : nullptr;
        if (triggerable) triggerable->Trigger();
    }
}

}  // namespace Trackmire
