#pragma once

#include <memory>

#include "engine/ui/raster/TextLayout.h"

namespace Engine {

class Texture;

/// A whole text in one texture, outline and shadow included, so that it is one quad and fades as one thing.
struct TextPicture {
    struct Style {
        bool operator==(const Style&) const = default;

        Color color;
        Color outlineColor;
        float outline = 0;
        float shadow = 0;  ///< how far a copy in the outline's colour shows below
        float pixelsPerUnit = 1;
    };

    static TextPicture Of(const TextLayout& layout, const Style& style);

    std::shared_ptr<const Texture> texture;
    Rect rect;  ///< in the layout's space
};

}  // namespace Engine
