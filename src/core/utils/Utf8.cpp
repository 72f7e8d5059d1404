/*
 * Converts between UTF-8 bytes and code points, one character at a time. ToAscii builds on the
 * decoder, so a malformed sequence also turns into "?".
 */
#include "core/utils/Utf8.h"

#include <bit>

namespace TQCore::Utils {

char32_t TakeCodePoint(std::string_view& text) {
    constexpr char32_t REPLACEMENT = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length: 0xE2 is 11100010, so three bytes. None means ASCII,
    // and a single one marks a continuation byte with no lead.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return REPLACEMENT;

    char32_t codePoint = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte is left in the text, so the next call starts with it: E2 41 gives
        // U+FFFD and then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) return REPLACEMENT;
        codePoint = codePoint << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return codePoint >= 0x80 && codePoint <= 0x10FFFF ? codePoint : REPLACEMENT;
}

void AppendCodePoint(std::string& text, char32_t codePoint) {
    if (codePoint < 0x80) return text.push_back(static_cast<char>(codePoint));
    const int trailing = codePoint < 0x800 ? 1 : codePoint < 0x10000 ? 2 : 3;
    // The shift leaves the length marker in the low byte: for U+20AC two bytes trail, giving 0xE0
    // | 2 = 0xE2.
    text.push_back(static_cast<char>(0xFF80 >> trailing | codePoint >> 6 * trailing));
    for (int i = trailing - 1; i >= 0; --i) text.push_back(static_cast<char>(0x80 | (codePoint >> 6 * i & 0x3F)));
}

std::string ToAscii(std::string_view text) {
    std::string ascii;
    ascii.reserve(text.size());
    while (!text.empty()) {
        const char32_t codePoint = TakeCodePoint(text);
        ascii.push_back(codePoint < 0x80 ? static_cast<char>(codePoint) : '?');
    }
    return ascii;
}

}  // namespace TQCore::Utils
