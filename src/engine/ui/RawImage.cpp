/*
 * Hands its texture to the painter with the whole rectangle, so the texture's proportions are not
 * kept.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/raster/Painter.h"

namespace Engine {

REGISTER_COMPONENT(RawImage);

void RawImage::Paint(Painter& painter, const Rect& rect) const {
    if (m_texture) painter.DrawTexture(m_texture, rect, GetColor());
}

}  // namespace Engine
