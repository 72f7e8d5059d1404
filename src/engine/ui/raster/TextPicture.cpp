/*
 * Paints a laid-out text into a texture in up to three passes: shadow, outline, letters. Each pass
 * covers all characters before the next begins, so that no outline lies over a neighbouring
 * letter. The layout has y up and the texture has its rows going down, so the transform flips each
 * glyph, and the returned rectangle places the texture around the layout.
 */
#include "engine/ui/raster/TextPicture.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/ui/raster/Font.h"
#include "engine/ui/raster/Raster.h"

namespace Engine {
namespace {

constexpr float ITALIC_SLANT = 0.2f;
constexpr float OVERHANG = 0.15f;  // room for accents and slanted letters, in font sizes

Path ShapeOf(const StyledCharacter& character) {
    const Font::Glyph& glyph = Font::Get().GlyphOf(character.code);
    Path shape = glyph.outline;
    // Slightly wider than the advance, so that the lines under neighbouring letters overlap
    // without gaps.
    if (character.underlined) shape.AddRoundedRect({-0.02f, -0.17f, glyph.advance + 0.04f, 0.07f}, 0);
    return shape;
}

}  // namespace

TextPicture TextPicture::Of(const TextLayout& layout, const Style& style) {
    const float margin = style.outline + style.shadow + OVERHANG * layout.fontSize;
    const Vec2 extent = layout.size + 2 * margin;
    // A text too large for a texture is painted at a lower scale. The 1 taken off makes up for the
    // pixel added to each side below.
    const float scale = glm::min(style.pixelsPerUnit, (Texture::MAX_SIDE - 1) / glm::max(extent.x, extent.y));
    const bool backed = style.outline > 0 || style.shadow > 0;
    Raster raster(TruncateToInt(extent.x * scale) + 1, TruncateToInt(extent.y * scale) + 1,
                  backed ? style.outlineColor : style.color);

    const auto paint = [&](float drop, bool backing) {
        for (const auto& [character, origin] : layout.characters) {
            // Baselines lie on pixel boundaries, which keeps small text crisp.
            const float baseline = glm::round((margin + origin.y) * scale) - drop * scale;
            const Vec3 pen((margin + origin.x) * scale, raster.Result()->Size().y - baseline, 0);
            Mat4 transform = glm::scale(glm::translate(Mat4(1), pen), Vec3(1, -1, 1) * layout.fontSize * scale);
            // Moves points sideways by their height: one font size above the baseline, a point
            // leans 0.2 font sizes to the right.
            if (character.italic) transform[1].x = ITALIC_SLANT * transform[0].x;
            raster.SetTransform(transform);

            const Path shape = ShapeOf(character);
            // Half of a stroke falls inside the letter, so twice the width leaves the full outline
            // outside.
            if (backing && style.outline > 0) raster.Stroke(shape, 2 * style.outline * scale, style.outlineColor);
            raster.Fill(shape, backing ? style.outlineColor : character.color.value_or(style.color));
        }
    };
    if (style.shadow > 0) paint(style.shadow, true);
    if (style.outline > 0) paint(0, true);
    paint(0, false);

    // Taken from the real texture, whose sides were rounded up, so that a pixel keeps its exact
    // size in units.
    const Vec2 size = raster.Result()->Size() / scale;
    return {raster.Result(), {-margin, -margin, size.x, size.y}};
}

}  // namespace Engine
