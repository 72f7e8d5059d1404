/*
 * Forwards a hit to the registered receiver, dropping it while none is set or damage is off.
 */
#include "game/stage/gunmen/Damageable.h"

namespace Trackmire {

REGISTER_COMPONENT(Damageable);

void Damageable::TakeDamage(Engine::Vec3 hitDir, Engine::Vec3 hitPos) const {
    if (m_damageable && m_canDamage) m_damageable->Damage(hitDir, hitPos);
}

}  // namespace Trackmire
