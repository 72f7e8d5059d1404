#pragma once

#include <map>

#include "engine/scene/lifetime/AppState.h"
#include "engine/ui/raster/Path.h"

struct FT_FaceRec_;

namespace Engine {

/// The game's one typeface. Measures are fractions of the font size, with y up from the baseline.
class Font : public AppState<Font> {
public:
    struct Glyph {
        Path outline;
        float advance = 0;
    };

    static constexpr float LINE_HEIGHT = 1.2f;
    /// From the bottom of a line. It puts capitals in the middle.
    static constexpr float BASELINE = 0.235f;

    /// Throws AssetError when the font is not installed.
    Font();
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// The reference lasts as long as the font. A character that the font lacks gives its placeholder.
    const Glyph& GlyphOf(char32_t character);

private:
    FT_FaceRec_* m_face = nullptr;
    std::map<char32_t, Glyph> m_glyphs;
};

}  // namespace Engine
