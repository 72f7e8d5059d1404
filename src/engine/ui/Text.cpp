/*
 * Measures text and paints it from a cached picture. Measuring and painting both go through
 * Layout, which builds a request from the present fields and rectangle and compares it with the
 * cached one, so the setters have nothing to invalidate. A changed request replaces the whole
 * cache, picture included; a changed style replaces only the picture.
 */
#include "engine/ui/Text.h"

#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/raster/Painter.h"
#include "engine/ui/raster/TextPicture.h"

namespace Engine {

REGISTER_COMPONENT(Text);

/// The layout and the picture, each with what it was made from.
struct Text::Cache {
    TextLayout::Request request;
    TextLayout layout;
    TextPicture::Style style;
    // Empty until the text is painted, so measuring alone makes no picture.
    std::optional<TextPicture> picture;
};

Text::Text() {
    SetRaycastTarget(false);
}

// Defined here because the unique_ptr needs the complete Cache to delete it.
Text::~Text() = default;

void Text::Describe(Fields<Text>& fields) {
    fields.Inherit<Graphic>()
        .Field("text", &Text::m_text)
        .Field("size", &Text::m_size)
        .Field("bestFit", &Text::m_bestFit)
        .Field("minSize", &Text::m_minSize)
        .Field("maxSize", &Text::m_maxSize)
        .Field("alignment", &Text::m_alignment)
        .Field("lineSpacing", &Text::m_lineSpacing)
        .Field("wrap", &Text::m_wrap)
        .Field("fit", &Text::m_fit)
        .Field("richText", &Text::m_richText)
        .Field("outline", &Text::m_outline)
        .Field("outlineColor", &Text::m_outlineColor)
        .Field("shadow", &Text::m_shadow);
}

// The reference holds only until a call with a different request replaces the cache.
const TextLayout& Text::Layout() const {
    Vec2 room = RectTransform::RectOf(Object()).Size();
    // A direction in which the text sizes its own rectangle must not limit it, or the last result
    // would confine the next one. A rectangle without extent sets no limit either.
    if (m_fit == Fit::Width || m_fit == Fit::Both || room.x <= 0) room.x = TextLayout::UNLIMITED;
    if (m_fit == Fit::Height || m_fit == Fit::Both || room.y <= 0) room.y = TextLayout::UNLIMITED;
    const float size = m_bestFit ? MaxFontSize() : m_size;

    // Without best fit the smallest size equals the largest, which leaves no range to shrink in.
    TextLayout::Request request{.text = m_text,
                                .room = room,
                                .size = size,
                                .minSize = m_bestFit ? m_minSize : size,
                                .lineSpacing = m_lineSpacing,
                                .justification = FractionOf(m_alignment).x,
                                .wrap = m_wrap,
                                .richText = m_richText};
    if (!m_cache || m_cache->request != request)
        m_cache = std::make_unique<Cache>(Cache{request, TextLayout::Of(request)});
    return m_cache->layout;
}

float Text::ShownFontSize() const {
    return Layout().fontSize;
}

Vec2 Text::PreferredSize() const {
    return Layout().size;
}

int Text::LineCount() const {
    return Layout().lineCount;
}

void Text::FitToContent() {
    if (m_fit != Fit::None) Resize(Object(), m_fit, PreferredSize());
}

void Text::Paint(Painter& painter, const Rect& rect) const {
    if (m_text.empty() || GetColor().a <= 0) return;
    const TextLayout& layout = Layout();
    // The letters are made opaque and the alpha is applied when the picture is drawn, so a fade
    // does not make a new picture in every frame.
    const TextPicture::Style style{GetColor().WithAlpha(1), m_outlineColor, m_outline, m_shadow, painter.Resolution()};
    // Layout has just filled the cache, so the pointer is not null here.
    if (!m_cache->picture || m_cache->style != style) {
        m_cache->style = style;
        m_cache->picture = TextPicture::Of(layout, style);
    }

    const TextPicture& picture = *m_cache->picture;
    // The free space is shared out by the alignment: a block 100 wide in a rectangle of 300 has
    // 200 to spare and, centred, starts 100 from the left.
    const Vec2 block = rect.Min() + (rect.Size() - layout.size) * FractionOf(m_alignment);
    const Vec2 corner = painter.SnapToPixel(block + picture.rect.Min());
    painter.DrawTexture(picture.texture, {corner.x, corner.y, picture.rect.width, picture.rect.height},
                        Color{}.WithAlpha(GetColor().a));
}

}  // namespace Engine
