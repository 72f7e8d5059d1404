/*
 * Paints paths by handing them to FreeType as outlines in fixed-point pixels. A fill converts the
 * contours directly, while a stroke has FreeType's stroker build the outline of the line. Both end
 * in one paint step, where the rasteriser calls back with runs of covered pixels that are blended
 * into the texture. Points go through the transform set at the time of the call, and later calls
 * paint over earlier ones.
 */
#include "engine/ui/raster/Raster.h"

#include "engine/ui/internal/FreeType.h"

namespace Engine {
namespace {

// FreeType counts in 64ths of a pixel, so 1.5 pixels become 96.
constexpr float SUBPIXELS = 64;

FT_Vector ToFixed(const Mat4& transform, Vec2 point) {
    const Vec4 pixel = transform * Vec4(point, 0, 1);
    return {RoundToInt(pixel.x * SUBPIXELS), RoundToInt(pixel.y * SUBPIXELS)};
}

/// The storage of an FT_Outline, whose element types differ between versions of the library.
struct Outline {
    using Tag = std::remove_pointer_t<decltype(FT_Outline::tags)>;
    using Index = std::remove_pointer_t<decltype(FT_Outline::contours)>;

    void Add(FT_Vector point, Tag tag) {
        points.push_back(point);
        tags.push_back(tag);
    }

    // The result points into the vectors, so it holds only while this object lives and they do not
    // grow.
    FT_Outline View(int flags) {
        return {static_cast<Index>(ends.size()),
                static_cast<Index>(points.size()),
                points.data(),
                tags.data(),
                ends.data(),
                flags};
    }

    std::vector<FT_Vector> points;
    std::vector<Tag> tags;
    std::vector<Index> ends;
};

struct Brush {
    Pixel* pixels;
    int width;
    Pixel color;
};

// Colours are not premultiplied, so each is weighted by its share of the total. White at alpha 128
// over opaque black gives total 255 and grey 128; over a clear pixel the colour is taken whole.
// Alpha must be above 0, or the total could be 0 and divide.
void BlendOver(Pixel& pixel, Pixel color, int alpha) {
    const int below = pixel.a * (255 - alpha) / 255, total = alpha + below;
    const auto mix = [&](int over, int under) { return static_cast<uint8_t>((over * alpha + under * below) / total); };
    pixel = {mix(color.r, pixel.r), mix(color.g, pixel.g), mix(color.b, pixel.b), static_cast<uint8_t>(total)};
}

void PaintSpans(int y, int count, const FT_Span* spans, void* user) {
    const Brush& brush = *static_cast<const Brush*>(user);
    for (const FT_Span& span : std::span(spans, static_cast<size_t>(count))) {
        const int alpha = span.coverage * brush.color.a / 255;
        // The row is used as it comes, so y must already grow downwards after the transform.
        Pixel* first = brush.pixels + y * brush.width + span.x;
        if (alpha == 255) {
            std::fill_n(first, span.len, brush.color);
        } else if (alpha > 0) {
            for (int x = 0; x < span.len; ++x) BlendOver(first[x], brush.color, alpha);
        }
    }
}

void Paint(Texture& texture, FT_Outline outline, Color color) {
    Brush brush{texture.EditPixels().data(), texture.Width(), Pixel::From(color)};
    FT_Raster_Params params{};
    params.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP;
    params.gray_spans = PaintSpans;
    params.user = &brush;
    // The rasteriser knows nothing of the texture in direct mode, and the span callback does not
    // check bounds. This box is what keeps its writes inside the pixels.
    params.clip_box = {0, 0, texture.Width(), texture.Height()};
    FT_Outline_Render(FreeType::Get().library, &outline, &params);
}

}  // namespace

// The size is held between 1 and the largest side, so the texture can differ from what was asked;
// its own size is the one to reckon with.
Raster::Raster(int width, int height, Color fringe)
    : m_texture(std::make_shared<Texture>(glm::clamp(width, 1, Texture::MAX_SIDE),
                                          glm::clamp(height, 1, Texture::MAX_SIDE), Pixel::From(fringe.WithAlpha(0)))) {
}

void Raster::Fill(const Path& path, Color color, Rule rule) {
    Outline outline;
    for (const Path::Contour& contour : path.contours) {
        // Each curve becomes two cubic control points between points on the outline. FreeType
        // joins the end of a contour to its start by itself, so a fill need not look at whether it
        // is closed.
        outline.Add(ToFixed(m_transform, contour.start), FT_CURVE_TAG_ON);
        for (const Path::Segment& segment : contour.segments) {
            if (!segment.straight) {
                outline.Add(ToFixed(m_transform, segment.control1), FT_CURVE_TAG_CUBIC);
                outline.Add(ToFixed(m_transform, segment.control2), FT_CURVE_TAG_CUBIC);
            }
            outline.Add(ToFixed(m_transform, segment.end), FT_CURVE_TAG_ON);
        }
        // FreeType wants the index of each contour's last point, not a count: contours of 4 and 3
        // points give 3 and 6.
        outline.ends.push_back(static_cast<Outline::Index>(outline.points.size() - 1));
    }
    Paint(*m_texture, outline.View(rule == Rule::EvenOdd ? FT_OUTLINE_EVEN_ODD_FILL : FT_OUTLINE_NONE), color);
}

void Raster::Stroke(const Path& path, float width, Color color) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(FreeType::Get().library, &stroker) != 0) throw std::bad_alloc();
    const std::unique_ptr<FT_StrokerRec_, void (*)(FT_Stroker)> owner(stroker, FT_Stroker_Done);
    // The stroker takes a radius, so a width of 3 pixels becomes 96. The points it gets are
    // already in pixels, which is why the transform does not scale the width.
    FT_Stroker_Set(stroker, RoundToInt(width / 2 * SUBPIXELS), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);

    for (const Path::Contour& contour : path.contours) {
        if (contour.segments.empty()) continue;
        FT_Vector start = ToFixed(m_transform, contour.start);
        // The last argument says that the contour is open and so gets caps rather than a join.
        FT_Stroker_BeginSubPath(stroker, &start, !contour.closed);
        for (const Path::Segment& segment : contour.segments) {
            FT_Vector first = ToFixed(m_transform, segment.control1), second = ToFixed(m_transform, segment.control2);
            FT_Vector end = ToFixed(m_transform, segment.end);
            segment.straight ? FT_Stroker_LineTo(stroker, &end) : FT_Stroker_CubicTo(stroker, &first, &second, &end);
        }
        FT_Stroker_EndSubPath(stroker);
    }

    FT_UInt points = 0, contours = 0;
    if (FT_Stroker_GetCounts(stroker, &points, &contours) != 0 || points == 0) return;
    // The export writes through bare pointers, so the room must be there beforehand.
    Outline storage{std::vector<FT_Vector>(points), std::vector<Outline::Tag>(points),
                    std::vector<Outline::Index>(contours)};
    // Filled by the non-zero rule, so that a stroke crossing itself stays solid instead of
    // cancelling out.
    FT_Outline outline = storage.View(FT_OUTLINE_NONE);
    outline.n_points = outline.n_contours = 0;  // the export appends
    FT_Stroker_Export(stroker, &outline);
    Paint(*m_texture, outline, color);
}

}  // namespace Engine
