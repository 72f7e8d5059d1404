/*
 * Breaks a text into lines, places its characters and shrinks the font until the block fits the
 * room. Breaking works in font sizes, so the room is divided by the size tried, and placing
 * multiplies back into canvas units. The lines are views into the styled text, which therefore has
 * to outlive them.
 */
#include "engine/ui/raster/TextLayout.h"

#include <span>

#include "engine/ui/raster/Font.h"

namespace Engine {
namespace {

using Characters = std::span<const StyledCharacter>;

float Advance(const StyledCharacter& character) {
    return Font::Get().GlyphOf(character.code).advance;
}

/// In font sizes, without trailing spaces.
float WidthOf(Characters line) {
    float pen = 0, width = 0;
    for (const StyledCharacter& character : line) {
        pen += Advance(character);
        if (character.code != U' ') width = pen;
    }
    return width;
}

// A split word counts as not fitting, although every line may then be narrow enough.
struct Lines {
    std::vector<Characters> lines;
    bool splitsWord = false;
};

/// Breaks after spaces, and inside a word only when that is wider than a whole line.
Lines Break(Characters text, float maxWidth) {
    Lines broken;
    size_t start = 0, wordStart = 0;
    float width = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i].code == U'\n') {
            broken.lines.push_back(text.subspan(start, i - start));
            start = wordStart = i + 1;
            width = 0;
            continue;
        }
        width += Advance(text[i]);
        if (text[i].code == U' ') {
            // A space does not cause a break itself, so spaces may hang over the end of a line.
            wordStart = i + 1;
        } else if (width > maxWidth && i > start) {
            // With advances of 1 and a width of 4, "aa bbb" overflows at the second "b" and breaks
            // after the space. Without a space in the line it cuts before the current character;
            // the check on `i` leaves at least one in each line, however narrow the room.
            const size_t end = wordStart > start ? wordStart : i;
            broken.splitsWord = broken.splitsWord || wordStart <= start;
            broken.lines.push_back(text.subspan(start, end - start));
            start = end;
            width = WidthOf(text.subspan(start, i + 1 - start));
        }
    }
    // Added even when empty, so an empty text has one line and a final newline adds another.
    broken.lines.push_back(text.subspan(start));
    return broken;
}

TextLayout Place(const std::vector<Characters>& lines, float fontSize, const TextLayout::Request& request) {
    const float pitch = Font::LINE_HEIGHT * request.lineSpacing * fontSize;
    TextLayout layout{.fontSize = fontSize, .lineCount = static_cast<int>(lines.size())};
    layout.size.y = Font::LINE_HEIGHT * fontSize + pitch * (layout.lineCount - 1);
    for (const Characters line : lines) layout.size.x = glm::max(layout.size.x, WidthOf(line) * fontSize);

    // y points up, so the first line has the highest baseline and the pen moves down from there.
    Vec2 pen(0, Font::BASELINE * fontSize + pitch * (layout.lineCount - 1));
    for (const Characters line : lines) {
        // A line of 60 in a block of 100 starts at 20 when centred. Trailing spaces do not count.
        pen.x = (layout.size.x - WidthOf(line) * fontSize) * request.justification;
        for (const StyledCharacter& character : line) {
            layout.characters.push_back({character, pen});
            pen.x += Advance(character) * fontSize;
        }
        pen.y -= pitch;
    }
    return layout;
}

}  // namespace

TextLayout TextLayout::Of(const Request& request) {
    const std::vector<StyledCharacter> text = ReadStyledText(request.text, request.richText);
    const float smallest = glm::max(request.minSize, 1.0f);
    // Rounding down makes each step at least a little smaller, so the loop ends: 50, 48, 46 and so
    // on. The smallest size is returned whether it fits or not.
    for (float size = glm::max(request.size, 1.0f);; size = glm::max(smallest, glm::floor(size * 0.96f))) {
        const Lines broken = Break(text, request.wrap ? request.room.x / size : UNLIMITED);
        TextLayout layout = Place(broken.lines, size, request);
        const bool fits = !broken.splitsWord && layout.size.x <= request.room.x && layout.size.y <= request.room.y;
        if (fits || size <= smallest) return layout;
    }
}

}  // namespace Engine
