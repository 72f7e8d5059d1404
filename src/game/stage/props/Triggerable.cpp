#include "game/stage/props/Triggerable.h"

REGISTER_COMPONENT(Triggerable);

void Triggerable::Trigger() const {
    if (m_triggerable) m_triggerable->ShotTrigger();
}
