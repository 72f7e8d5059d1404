#pragma once

#include <string>
#include <vector>

#include "engine/ui/raster/RichText.h"

namespace Engine {

/// A text broken into lines, in canvas units from the lower left of the block that they form.
struct TextLayout {
    static constexpr float UNLIMITED = 1e9f;

    struct Request {
        bool operator==(const Request&) const = default;

        std::string text;
        Vec2 room{UNLIMITED};
        float size = 0;
        float minSize = 0;  ///< how far the size may shrink so that the text fits the room
        float lineSpacing = 1;
        float justification = 0;  ///< from 0 for left to 1 for right
        bool wrap = true;
        bool richText = true;
    };

    struct PlacedCharacter {
        StyledCharacter character;
        Vec2 origin;
    };

    static TextLayout Of(const Request& request);

    std::vector<PlacedCharacter> characters;
    Vec2 size{0};
    float fontSize = 0;
    int lineCount = 0;
};

}  // namespace Engine
