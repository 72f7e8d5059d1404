/*
 * Opens the typeface and converts its glyphs to paths when they are first asked for. GlyphOf loads
 * a character in font units, has FreeType walk its outline through the Tracer's callbacks, and
 * keeps the result in a map, whose entries stay where they are as it grows.
 */
#include "engine/ui/raster/Font.h"

#include <fmt/format.h>

#include "engine/scene/assets/Assets.h"
#include "engine/ui/internal/FreeType.h"

namespace Engine {
namespace {

constexpr const char* FONT_FILE = "/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf";

// Receives the outline step by step; `user` carries the Tracer through the C interface. Returning
// 0 tells FreeType to go on.
struct Tracer {
    static Tracer& From(void* user) { return *static_cast<Tracer*>(user); }
    Vec2 Point(const FT_Vector* point) const { return Vec2(point->x, point->y) / unitsPerEm; }

    static int Move(const FT_Vector* to, void* user) {
        From(user).path.MoveTo(From(user).Point(to));
        return 0;
    }
    static int Line(const FT_Vector* to, void* user) {
        From(user).path.LineTo(From(user).Point(to));
        return 0;
    }
    static int Quadratic(const FT_Vector* control, const FT_Vector* to, void* user) {
        From(user).path.QuadraticTo(From(user).Point(control), From(user).Point(to));
        return 0;
    }
    static int Cubic(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
        From(user).path.CubicTo(From(user).Point(first), From(user).Point(second), From(user).Point(to));
        return 0;
    }

    Path& path;
    float unitsPerEm;
};

}  // namespace

Font::Font() {
    // When this throws, the destructor does not run, so it never meets a face that failed to open.
    if (FT_New_Face(FreeType::Get().library, FONT_FILE, 0, &m_face) != 0) {
        throw AssetError(fmt::format("cannot read {}; install the package fonts-dosis", FONT_FILE));
    }
}

Font::~Font() {
    FT_Done_Face(m_face);
}

const Font::Glyph& Font::GlyphOf(char32_t character) {
    const auto [entry, isNew] = m_glyphs.try_emplace(character);
    Glyph& glyph = entry->second;
    // The entry already exists here, so a character that fails to load stays an empty glyph with
    // no advance and is not tried again.
    if (!isNew || FT_Load_Char(m_face, character, FT_LOAD_NO_SCALE) != 0) return glyph;

    Tracer tracer{glyph.outline, static_cast<float>(m_face->units_per_EM)};
    const FT_Outline_Funcs steps{Tracer::Move, Tracer::Line, Tracer::Quadratic, Tracer::Cubic, 0, 0};
    FT_Outline_Decompose(&m_face->glyph->outline, &steps, &tracer);
    // FreeType has no callback for closing a contour, so they are marked here.
    for (Path::Contour& contour : glyph.outline.contours) contour.closed = true;
    glyph.advance = static_cast<float>(m_face->glyph->advance.x) / tracer.unitsPerEm;
    return glyph;
}

}  // namespace Engine
