#include "platform/data/Quoting.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "platform/data/Encoding.h"
#include "platform/data/UnseenCharacters.h"

namespace Platform {
namespace {

/// How many characters on each side of the one it is around a quote shows.
constexpr size_t WINDOW = 24;
/// The longest path that the system takes, in bytes, and so the longest that is quoted whole.
constexpr size_t LONGEST_PATH = 4096;
constexpr std::string_view CUT = "…";

/// The size of the character at `at`: a character of UTF-8, or one byte that is not.
size_t CharacterSize(std::string_view text, size_t at) {
    return std::max<size_t>(1, Utf8CharacterSize(text.substr(at)));
}

/// Where the character that ends at `end` begins.
size_t CharacterBefore(std::string_view text, size_t end) {
    for (size_t size = 2; size <= 4 && size <= end; ++size) {
        if (Utf8CharacterSize(text.substr(end - size, size)) == size) return end - size;
    }
    return end - 1;
}

/// How the character that `bytes` begin with is written in a quote where it would not show as it is; none where it
/// shows.
std::optional<std::string> Escaped(std::string_view bytes) {
    const std::optional<char32_t> character = FirstCodePoint(bytes);
    if (!character) return fmt::format("\\x{:02X}", static_cast<unsigned char>(bytes[0]));
    if (!NameOfUnseen(*character)) return std::nullopt;
    const auto code = static_cast<uint32_t>(*character);
    return code > 0xFFFF ? fmt::format("\\U{:08X}", code) : fmt::format("\\u{:04X}", code);
}

/// The characters from byte `start` to byte `end`, each that would not show written as its escape.
std::string Written(std::string_view text, size_t start, size_t end) {
    std::string written;
    for (size_t at = start; at < end; at += CharacterSize(text, at)) {
        const std::string_view character = text.substr(at, CharacterSize(text, at));
        written += Escaped(character).value_or(std::string(character));
    }
    return written;
}

}  // namespace

size_t FirstUnseen(std::string_view text) {
    for (size_t at = 0; at < text.size(); at += CharacterSize(text, at)) {
        if (Escaped(text.substr(at))) return at;
    }
    return text.size();
}

std::string Quoted(std::string_view text, size_t around) {
    around = std::min(around, text.size());
    size_t start = around;
    for (size_t count = 0; count < WINDOW && start > 0; ++count) start = CharacterBefore(text, start);
    size_t end = around;
    for (size_t count = 0; count <= WINDOW && end < text.size(); ++count) end += CharacterSize(text, end);

    return fmt::format("\"{}{}{}\"", start > 0 ? CUT : "", Written(text, start, end), end < text.size() ? CUT : "");
}

std::string Quoted(std::string_view text) {
    const size_t unseen = FirstUnseen(text);
    return Quoted(text, unseen < text.size() ? unseen : 0);
}

std::string WithUnseenEscaped(std::string_view text) {
    return Written(text, 0, text.size());
}

std::string QuotedPath(const std::filesystem::path& path) {
    const std::string_view text = path.native();
    if (text.size() <= LONGEST_PATH) return fmt::format("\"{}\"", WithUnseenEscaped(text));
    // Between characters, about half of the longest path from each end.
    size_t head = 0;
    while (head < LONGEST_PATH / 2) head += CharacterSize(text, head);
    size_t tail = text.size();
    while (tail > text.size() - LONGEST_PATH / 2) tail = CharacterBefore(text, tail);
    return fmt::format("\"{}{}{}\"", Written(text, 0, head), CUT, Written(text, tail, text.size()));
}

}  // namespace Platform
