/*
 * Binds the colour and press fields, which Image and Text take over through Inherit.
 */
#include "engine/ui/Graphic.h"

namespace Engine {

REGISTER_COMPONENT(Graphic);

void Graphic::Describe(Fields<Graphic>& fields) {
    fields.Field("color", &Graphic::m_color).Field("raycastTarget", &Graphic::m_raycastTarget);
}

}  // namespace Engine
