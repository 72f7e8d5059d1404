/*
 * Registers both components and binds the group's fields; alpha goes through its setter, so a
 * loaded value is clamped too.
 */
#include "engine/ui/CanvasGroup.h"

namespace Engine {

REGISTER_COMPONENT(CanvasGroup);
REGISTER_COMPONENT(RectMask);

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
    fields.Field("alpha", &CanvasGroup::SetAlpha)
        .Field("interactable", &CanvasGroup::m_interactable)
        .Field("blocksRaycasts", &CanvasGroup::m_blocksRaycasts);
}

}  // namespace Engine
