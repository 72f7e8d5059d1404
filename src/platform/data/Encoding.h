#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Ways to write bytes as text. Throughout the platform layer, bytes travel in std::string.
namespace Platform {

/// The standard alphabet, padded.
std::string EncodeBase64(std::string_view bytes);
/// White space is skipped. None when the rest is not padded Base64.
std::optional<std::string> DecodeBase64(std::string_view text);

/// Whether a byte of UTF-8 carries on a character rather than starting one.
constexpr bool IsUtf8Continuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}
/// How many characters UTF-8 text holds.
size_t Utf8Length(std::string_view text);
/// How many bytes its first `count` characters take: all of it when it holds fewer.
size_t Utf8PrefixSize(std::string_view text, size_t count);
/// The size of the well-formed character that `bytes` begins with; 0 when it begins with none.
size_t Utf8CharacterSize(std::string_view bytes);
/// The code point of the well-formed character that `bytes` begins with; none when it begins with none.
std::optional<char32_t> FirstCodePoint(std::string_view bytes);
/// How many columns `text` takes where it is drawn: two for each character of East Asian width Wide or Fullwidth,
/// such as those of Chinese, and one for each other character or byte that is not UTF-8.
size_t DisplayWidth(std::string_view text);
/// How many bytes its first characters take that are drawn within `width` columns; its first character at least.
size_t DisplayPrefixSize(std::string_view text, size_t width);
/// How many bytes its last characters take that are drawn within `width` columns, which may be none.
size_t DisplaySuffixSize(std::string_view text, size_t width);
/// How many columns an editor shows `bytes` in: one for each well-formed character, and one for each other byte.
size_t Utf8Columns(std::string_view bytes);
/// How many of its first bytes are well-formed UTF-8, as the standard has it: with no surrogate, overlong form or
/// character beyond U+10FFFF. All of them when the whole is.
size_t Utf8ValidSize(std::string_view bytes);
/// The bytes that are well-formed UTF-8 as they are and each other as \xHH, so that all of them can be shown as text.
std::string EscapeNonUtf8(std::string_view bytes);

/// Changes A to Z only, whatever the locale.
std::string ToLowerAscii(std::string_view text);

enum class LetterCase { Lower, Upper };
std::string EncodeHex(std::string_view bytes, LetterCase letters = LetterCase::Lower);

/// For one path segment, query name or query value: everything but letters, digits and "-._~" becomes %XX.
std::string PercentEncode(std::string_view text);
/// None when a "%" is not followed by two hexadecimal digits. A "+" stays as it is.
std::optional<std::string> PercentDecode(std::string_view text);

}  // namespace Platform
