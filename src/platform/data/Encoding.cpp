#include "platform/data/Encoding.h"

#include <fmt/format.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace Platform {
namespace {

constexpr std::string_view BASE64_ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

/// The character that `bytes` begin with, as it is drawn: its size and how many columns it takes.
struct Drawn {
    size_t size;
    size_t width;
};

Drawn FirstDrawn(std::string_view bytes) {
    const std::optional<char32_t> character = FirstCodePoint(bytes);
    if (!character) return {1, 1};
    const auto width = u_getIntPropertyValue(static_cast<UChar32>(*character), UCHAR_EAST_ASIAN_WIDTH);
    return {Utf8CharacterSize(bytes), width == U_EA_WIDE || width == U_EA_FULLWIDTH ? 2U : 1U};
}

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
    std::string text;
    for (size_t start = 0; start < bytes.size(); start += 3) {
        const size_t count = std::min<size_t>(3, bytes.size() - start);
        uint32_t group = 0;
        for (size_t i = 0; i < count; ++i) group |= uint32_t{static_cast<uint8_t>(bytes[start + i])} << (16 - 8 * i);
        for (size_t i = 0; i < 4; ++i) text += i <= count ? BASE64_ALPHABET[(group >> (18 - 6 * i)) & 63] : '=';
    }
    return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    if (digits.size() % 4 != 0) return std::nullopt;
    for (int padding = 0; padding < 2 && digits.ends_with('='); ++padding) digits.pop_back();

    std::string bytes;
    uint32_t pending = 0;
    int pendingBits = 0;
    for (const char digit : digits) {
        const size_t value = BASE64_ALPHABET.find(digit);
        if (value == std::string_view::npos) return std::nullopt;
        pending = pending << 6 | static_cast<uint32_t>(value);
        pendingBits += 6;
        if (pendingBits >= 8) {
            pendingBits -= 8;
            bytes += static_cast<char>(pending >> pendingBits);
        }
    }
    return bytes;
}

std::string ToLowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return lower;
}

std::string EncodeHex(std::string_view bytes, LetterCase letters) {
    const char* digits = letters == LetterCase::Upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : bytes) text += {digits[byte >> 4], digits[byte & 15]};
    return text;
}

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char& c : text) {
        encoded += IsUnreserved(c) ? std::string(1, c) : "%" + EncodeHex({&c, 1}, LetterCase::Upper);
    }
    return encoded;
}

std::optional<std::string> PercentDecode(std::string_view text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i];
            continue;
        }
        if (text.size() - i < 3) return std::nullopt;
        uint8_t byte = 0;
        const char* end = text.data() + i + 3;
        if (std::from_chars(end - 2, end, byte, 16).ptr != end) return std::nullopt;
        decoded += static_cast<char>(byte);
        i += 2;
    }
    return decoded;
}

size_t Utf8Length(std::string_view text) {
    return static_cast<size_t>(std::ranges::count_if(text, [](char byte) { return !IsUtf8Continuation(byte); }));
}

size_t Utf8PrefixSize(std::string_view text, size_t count) {
    size_t end = 0;
    for (size_t seen = 0; end < text.size(); ++end) {
        if (!IsUtf8Continuation(text[end]) && seen++ == count) break;
    }
    return end;
}

size_t Utf8CharacterSize(std::string_view bytes) {
    const auto byte = [&](size_t at) -> unsigned {
        return at < bytes.size() ? static_cast<unsigned char>(bytes[at]) : 0;
    };
    const unsigned lead = byte(0);
    if (lead < 0x80) return bytes.empty() ? 0 : 1;
    // The second byte's bounds rule out overlong forms, surrogates and what lies beyond U+10FFFF.
    struct Form {
        unsigned firstLead, lastLead, lowSecond, highSecond;
        size_t size;
    };
    constexpr Form FORMS[] = {{0xC2, 0xDF, 0x80, 0xBF, 2}, {0xE0, 0xE0, 0xA0, 0xBF, 3}, {0xE1, 0xEC, 0x80, 0xBF, 3},
                              {0xED, 0xED, 0x80, 0x9F, 3}, {0xEE, 0xEF, 0x80, 0xBF, 3}, {0xF0, 0xF0, 0x90, 0xBF, 4},
                              {0xF1, 0xF3, 0x80, 0xBF, 4}, {0xF4, 0xF4, 0x80, 0x8F, 4}};
    for (const Form& form : FORMS) {
        if (lead < form.firstLead || lead > form.lastLead) continue;
        if (byte(1) < form.lowSecond || byte(1) > form.highSecond) return 0;
        for (size_t at = 2; at < form.size; ++at) {
            if (!IsUtf8Continuation(static_cast<char>(byte(at)))) return 0;
        }
        return form.size;
    }
    return 0;
}

std::optional<char32_t> FirstCodePoint(std::string_view bytes) {
    if (Utf8CharacterSize(bytes) == 0) return std::nullopt;
    UChar32 character = 0;
    int32_t offset = 0;
    U8_NEXT_UNSAFE(bytes.data(), offset, character);
    return static_cast<char32_t>(character);
}

size_t Utf8Columns(std::string_view bytes) {
    size_t columns = 0;
    for (size_t at = 0; at < bytes.size(); at += std::max<size_t>(1, Utf8CharacterSize(bytes.substr(at)))) ++columns;
    return columns;
}

size_t DisplayWidth(std::string_view text) {
    size_t width = 0;
    for (size_t at = 0; at < text.size();) {
        const Drawn drawn = FirstDrawn(text.substr(at));
        at += drawn.size;
        width += drawn.width;
    }
    return width;
}

size_t DisplayPrefixSize(std::string_view text, size_t width) {
    size_t end = 0;
    for (size_t used = 0; end < text.size();) {
        const Drawn drawn = FirstDrawn(text.substr(end));
        if (end > 0 && used + drawn.width > width) break;
        end += drawn.size;
        used += drawn.width;
    }
    return end;
}

size_t DisplaySuffixSize(std::string_view text, size_t width) {
    size_t start = text.size();
    for (size_t used = 0; start > 0;) {
        size_t previous = start - 1;
        while (previous > 0 && IsUtf8Continuation(text[previous])) --previous;
        used += DisplayWidth(text.substr(previous, start - previous));
        if (used > width) break;
        start = previous;
    }
    return text.size() - start;
}

size_t Utf8ValidSize(std::string_view bytes) {
    size_t valid = 0;
    while (const size_t size = Utf8CharacterSize(bytes.substr(valid))) valid += size;
    return valid;
}

std::string EscapeNonUtf8(std::string_view bytes) {
    std::string text;
    while (!bytes.empty()) {
        const size_t valid = Utf8ValidSize(bytes);
        text.append(bytes.substr(0, valid));
        bytes.remove_prefix(valid);
        if (bytes.empty()) break;
        text += fmt::format("\\x{:02X}", static_cast<unsigned char>(bytes.front()));
        bytes.remove_prefix(1);
    }
    return text;
}

}  // namespace Platform
