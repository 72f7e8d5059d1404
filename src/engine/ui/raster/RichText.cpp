/*
 * Turns a text into one styled character for each code point. The loop takes from the front either
 * a known tag, which changes the running style, or a character, which is stored with a copy of
 * that style. Damaged bytes and unknown tags become characters instead of errors.
 */
#include "engine/ui/raster/RichText.h"

#include <bit>

#include "engine/scene/assets/FieldReaders.h"

namespace Engine {
namespace {

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones give the length of the sequence: none for ASCII, while a single one marks a
    // stray continuation byte.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return U'?';

    // The mask keeps the payload bits: 0xC3 gives 3, and with 0xA9 after it the code is 233.
    char32_t code = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The unexpected byte stays in the text, so a cut sequence before "A" gives "?" and then
        // "A".
        if (text.empty() || (text.front() & 0xc0) != 0x80) return U'?';
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return code;
}

std::optional<Color> ParseColor(std::string_view name) {
    try {
        Color color;
        ReadField(name, color, {});
        return color;
    } catch (const AssetError&) {
        return std::nullopt;  // texts may come from outside
    }
}

bool ApplyTag(std::string_view tag, StyledCharacter& style) {
    const bool opening = !tag.starts_with('/');
    if (!opening) tag.remove_prefix(1);
    if (tag == "i") {
        style.italic = opening;
    } else if (tag == "u") {
        style.underlined = opening;
    } else if (opening ? tag.starts_with("color=") : tag == "color") {
        // An unreadable colour counts as none, and a closing tag returns to none as well, not to
        // an outer colour.
        style.color = opening ? ParseColor(tag.substr(tag.find('=') + 1)) : std::nullopt;
    } else {
        return tag == "b";  // the font is bold already
    }
    return true;
}

}  // namespace

std::vector<StyledCharacter> ReadStyledText(std::string_view text, bool tags) {
    std::vector<StyledCharacter> characters;
    StyledCharacter style;
    while (!text.empty()) {
        // Without a closing bracket "<" is an ordinary character.
        const size_t close = tags && text.front() == '<' ? text.find('>') : std::string_view::npos;
        if (close != std::string_view::npos && ApplyTag(text.substr(1, close - 1), style)) {
            text.remove_prefix(close + 1);
            continue;
        }
        style.code = TakeCharacter(text);
        if (style.code == U'\t') style.code = U' ';
        if (style.code != U'\r') characters.push_back(style);
    }
    return characters;
}

}  // namespace Engine
