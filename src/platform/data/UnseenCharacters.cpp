/*
 * Decides whether a character would show when printed and, where it would not, gives words for it
 * that fit into a sentence. Printable ASCII is passed at once; any other character is looked up in
 * a table of code point ranges, then by its ICU general category, then by ICU's default-ignorable
 * property. The first match wins, so exact names must be tried before general ones. Quoting.cpp
 * escapes whatever gets a name here, so a new row also changes how quoted text is written.
 */
#include "platform/data/UnseenCharacters.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <utility>

namespace Platform {
namespace {

// Both ends are included, so a single character has `first` equal to `last`. The rows of NAMED do
// not overlap, so their order does not affect the result.
struct Unseen {
    char32_t first;
    char32_t last;
    std::string_view name;
};

// The ones a configuration file most likely holds by mistake, pasted from a web page or a word processor.
constexpr Unseen NAMED[] = {
    {0x0000, 0x001F, "a control character"},
    {0x007F, 0x009F, "a control character"},
    {0x00A0, 0x00A0, "a no-break space"},
    {0x00AD, 0x00AD, "a soft hyphen"},
    {0x034F, 0x034F, "a combining grapheme joiner"},
    {0x061C, 0x061C, "an Arabic letter mark"},
    {0x115F, 0x1160, "a Hangul filler"},
    {0x1680, 0x1680, "an Ogham space mark"},
    {0x180E, 0x180E, "a Mongolian vowel separator"},
    {0x2000, 0x2000, "an en quad"},
    {0x2001, 0x2001, "an em quad"},
    {0x2002, 0x2002, "an en space"},
    {0x2003, 0x2003, "an em space"},
    {0x2004, 0x2004, "a three-per-em space"},
    {0x2005, 0x2005, "a four-per-em space"},
    {0x2006, 0x2006, "a six-per-em space"},
    {0x2007, 0x2007, "a figure space"},
    {0x2008, 0x2008, "a punctuation space"},
    {0x2009, 0x2009, "a thin space"},
    {0x200A, 0x200A, "a hair space"},
    {0x200B, 0x200B, "a zero-width space"},
    {0x200C, 0x200C, "a zero-width non-joiner"},
    {0x200D, 0x200D, "a zero-width joiner"},
    {0x200E, 0x200E, "a left-to-right mark"},
    {0x200F, 0x200F, "a right-to-left mark"},
    {0x2028, 0x2028, "a line separator"},
    {0x2029, 0x2029, "a paragraph separator"},
    {0x202A, 0x202A, "a left-to-right embedding"},
    {0x202B, 0x202B, "a right-to-left embedding"},
    {0x202C, 0x202C, "a pop directional formatting"},
    {0x202D, 0x202D, "a left-to-right override"},
    {0x202E, 0x202E, "a right-to-left override"},
    {0x202F, 0x202F, "a narrow no-break space"},
    {0x205F, 0x205F, "a medium mathematical space"},
    {0x2060, 0x2060, "a word joiner"},
    {0x2061, 0x2064, "an invisible operator"},
    {0x2066, 0x2066, "a left-to-right isolate"},
    {0x2067, 0x2067, "a right-to-left isolate"},
    {0x2068, 0x2068, "a first strong isolate"},
    {0x2069, 0x2069, "a pop directional isolate"},
    {0x3000, 0x3000, "an ideographic space"},
    {0x3164, 0x3164, "a Hangul filler"},
    {0xFE00, 0xFE0F, "a variation selector"},
    {0xFEFF, 0xFEFF, "a byte order mark"},
    {0xFFA0, 0xFFA0, "a Hangul filler"},
    {0xFFF9, 0xFFFB, "an interlinear annotation character"},
    {0xE0001, 0xE0001, "a language tag"},
    {0xE0020, 0xE007F, "a tag character"},
    {0xE0100, 0xE01EF, "a variation selector"},
};

// Any other that does not show, by its kind.
constexpr std::pair<UCharCategory, std::string_view> UNSEEN_KINDS[] = {
    {U_CONTROL_CHAR, "a control character"},
    {U_FORMAT_CHAR, "a format character, which does not show"},
    {U_SPACE_SEPARATOR, "a space"},
    {U_LINE_SEPARATOR, "a line separator"},
    {U_PARAGRAPH_SEPARATOR, "a paragraph separator"},
    {U_PRIVATE_USE_CHAR, "a character for private use"},
    {U_UNASSIGNED, "a character that Unicode does not assign"},
};

}  // namespace

std::optional<std::string_view> NameOfUnseen(char32_t character) {
    // U+0020 has to leave here: its category is U_SPACE_SEPARATOR, so it would otherwise be named
    // "a space". U+007F is left out of the range because it is a control character.
    if (character >= 0x20 && character < 0x7F) return std::nullopt;
    const auto* named =
        std::ranges::find_if(NAMED, [&](const Unseen& row) { return row.first <= character && character <= row.last; });
    if (named != std::end(NAMED)) return named->name;
    // Reached only without a row of its own: U+00A0 is also a space separator, but has already
    // been named "a no-break space".
    const auto kind = static_cast<UCharCategory>(u_charType(static_cast<UChar32>(character)));
    const auto* unseen = std::ranges::find(UNSEEN_KINDS, kind, &std::pair<UCharCategory, std::string_view>::first);
    if (unseen != std::end(UNSEEN_KINDS)) return unseen->second;
    // Catches characters whose category says nothing about being unseen. U+180B, for example, is a
    // nonspacing mark, which UNSEEN_KINDS does not list, yet it is default-ignorable.
    if (u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) {
        return "a character that does not show";
    }
    return std::nullopt;
}

}  // namespace Platform
