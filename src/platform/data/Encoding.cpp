#include "platform/data/Encoding.h"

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

}  // namespace Platform
