/*
 * Passes a hit to the registered target, or drops it when there is none.
 */
#include "game/stage/props/Triggerable.h"

namespace Trackmire {

REGISTER_COMPONENT(Triggerable);

void Triggerable::Trigger() const {
    if (m_triggerable) m_triggerable->ShotTrigger();
}

}  // namespace Trackmire
