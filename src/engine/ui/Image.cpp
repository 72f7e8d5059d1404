/*
 * Paints a panel, a gradient or a sprite, cut to the share that is filled. Paint drops what would
 * not show, hands a sprite to PaintSprite and draws the rest itself. Both ways cut through
 * LimitToFill, except for a rounded bar, which gets a shorter rectangle instead.
 */
#include "engine/ui/Image.h"

#include "engine/ui/Sprite.h"
#include "engine/ui/raster/Painter.h"

namespace Engine {
namespace {

// The smaller scale wins, so that neither side spills over: a 50 by 50 shape in a 200 by 100
// rectangle takes min(4, 2) = 2 and becomes 100 by 100, with 50 left free on both sides.
Rect FitInside(const Rect& rect, Vec2 shape) {
    const Vec2 size = shape * glm::min(rect.width / shape.x, rect.height / shape.y);
    const Vec2 corner = rect.Center() - size / 2.0f;
    return {corner.x, corner.y, size.x, size.y};
}

Rect FilledPart(Rect rect, FillMethod method, float amount, bool reversed) {
    float& start = method == FillMethod::Horizontal ? rect.x : rect.y;
    float& length = method == FillMethod::Horizontal ? rect.width : rect.height;
    // The start moves while the length is still the full one: 200 wide from 0, reversed at 0.25,
    // starts at 150 and is then cut to 50.
    if (reversed) start += length * (1 - amount);
    length *= amount;
    return rect;
}

}  // namespace

REGISTER_COMPONENT(Image);

void Image::Describe(Fields<Image>& fields) {
    fields.Inherit<Graphic>()
        .Field("sprite", &Image::m_sprite)
        .Field("preserveAspect", &Image::m_preserveAspect)
        .Field("radius", &Image::m_radius)
        .Field("softness", &Image::m_softness)
        .Field("gradient", &Image::m_gradient)
        .Field("endColor", &Image::m_endColor)
        .Field("gradientStart", &Image::m_gradientStart)
        .Field("fillMethod", &Image::m_fillMethod)
        .Field("fillAmount", &Image::SetFillAmount)
        .Field("fillReversed", &Image::m_fillReversed);
}

void Image::Paint(Painter& painter, const Rect& rect) const {
    // Without a gradient both ends have the graphic's colour, so the test for full transparency
    // below depends on that colour alone.
    const Color endColor = m_gradient == Gradient::None ? GetColor() : m_endColor;
    if (m_fillAmount <= 0 || rect.width <= 0 || rect.height <= 0 || (GetColor().a <= 0 && endColor.a <= 0)) return;
    if (m_sprite) return PaintSprite(painter, rect);

    // A rounded bar is shortened rather than cut, which keeps its end round.
    const bool shortened = m_radius > 0 && m_fillMethod != FillMethod::Radial;
    if (!shortened) LimitToFill(painter, rect);
    const Rect panel = shortened ? FilledPart(rect, m_fillMethod, m_fillAmount, m_fillReversed) : rect;
    if (m_gradient == Gradient::Radial) return painter.DrawRadialGradient(panel, m_gradientStart, GetColor(), endColor);
    painter.DrawPanel(panel, m_radius, m_softness, GetColor(), endColor);
}

void Image::PaintSprite(Painter& painter, const Rect& rect) const {
    const Rect shown = m_preserveAspect ? FitInside(rect, m_sprite->Size()) : rect;
    LimitToFill(painter, shown);
    // The longer side in pixels, by which the sprite chooses how finely to rasterise a drawing.
    const float pixels = glm::max(shown.width, shown.height) * painter.Resolution();
    painter.DrawTexture(m_sprite->TextureFor(pixels), shown, GetColor());
}

void Image::LimitToFill(Painter& painter, const Rect& rect) const {
    if (m_fillAmount >= 1) return;
    if (m_fillMethod != FillMethod::Radial) {
        return painter.LimitTo(FilledPart(rect, m_fillMethod, m_fillAmount, m_fillReversed));
    }
    // A quarter gives 90 degrees. Reversed, the sector starts at -90 and ends at the top, so it
    // grows the other way round.
    const float sweep = 360 * m_fillAmount;
    painter.LimitToSector(rect.Center(), m_fillReversed ? -sweep : 0, sweep);
}

}  // namespace Engine
