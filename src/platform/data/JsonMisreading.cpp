#include "platform/data/JsonMisreading.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include "platform/data/Encoding.h"
#include "platform/data/Quoting.h"
#include "platform/data/UnseenCharacters.h"

namespace Platform {
namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

struct Finding {
    size_t at;
    std::string account;
};

/// What the parser was reading at a byte: a text (from its opening quote to its closing one), a comment, or neither;
/// and on which line, from where its columns are counted.
struct Place {
    enum Kind { Outside, Text, Comment } kind = Outside;
    size_t opening = 0;
    size_t line = 1;
    size_t lineStart = 0;
};

/// The parser has taken all that comes before `at`, so one pass over it that knows texts, escapes, comments and line
/// ends finds where it was exactly.
class PlaceFinder {
public:
    explicit PlaceFinder(std::string_view text) : m_text(text) {}

    Place Before(size_t at) {
        // A byte order mark, which the parser passes over at the start, is no character that an editor shows.
        if (m_text.starts_with(BYTE_ORDER_MARK) && at >= BYTE_ORDER_MARK.size())
            m_place.lineStart = BYTE_ORDER_MARK.size();
        for (size_t i = m_place.lineStart; i < at; ++i) {
            Take(i);
            if (m_text[i] == '\n' || m_text[i] == '\r') EndLine(i, at);
        }
        return m_place;
    }

private:
    bool FollowedBy(size_t i, char next) const { return i + 1 < m_text.size() && m_text[i + 1] == next; }

    void Take(size_t& i) {
        const char c = m_text[i];
        if (m_place.kind == Place::Text) {
            if (!m_escaped && c == '"') m_place.kind = Place::Outside;
            m_escaped = !m_escaped && c == '\\';
        } else if (m_place.kind == Place::Comment) {
            if (m_toLineEnd ? c == '\n' || c == '\r' : c == '*' && FollowedBy(i, '/')) {
                m_place.kind = Place::Outside;
                i += m_toLineEnd ? 0 : 1;
            }
        } else if (c == '"') {
            m_place.kind = Place::Text;
            m_place.opening = i;
        } else if (c == '/' && (FollowedBy(i, '/') || FollowedBy(i, '*'))) {
            m_place.kind = Place::Comment;
            m_toLineEnd = m_text[++i] == '/';
        }
    }

    /// CR, LF and CRLF each end one line.
    void EndLine(size_t& i, size_t at) {
        if (m_text[i] == '\r' && i + 1 < at && m_text[i + 1] == '\n') ++i;
        ++m_place.line;
        m_place.lineStart = i + 1;
    }

    std::string_view m_text;
    Place m_place;
    bool m_escaped = false;
    bool m_toLineEnd = false;  // a comment that begins with "//" rather than "/*"
};

bool IsControl(unsigned char byte) {
    return byte < 0x20 || byte == 0x7F;
}

bool IsWhiteSpace(unsigned char byte) {
    return byte == ' ' || byte == '\t' || byte == '\n' || byte == '\r';
}

/// Every byte beyond ASCII is taken for a part of a word, so that a word is named whole whatever it holds.
bool IsInWord(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return std::isalnum(byte) || byte >= 0x80 || c == '.' || c == '+' || c == '-' || c == '_';
}

/// A byte of 7-bit ASCII, as a person would name it.
std::string Named(unsigned char byte) {
    if (byte == ' ') return "a space";
    if (byte == '\t') return "a tab";
    if (byte == '\n' || byte == '\r') return "the end of a line";
    if (IsControl(byte)) return fmt::format("a control character (U+{:04X})", byte);
    return Quoted(std::string(1, static_cast<char>(byte)));
}

/// The character that `bytes` begin with, which would not show or is no character of UTF-8: by its code point and
/// what it is, so that no one is told of a fault they cannot see.
std::string NamedUnseen(std::string_view bytes) {
    const std::optional<char32_t> character = FirstCodePoint(bytes);
    if (!character) {
        return fmt::format("the byte 0x{:02X}, which is not a character of UTF-8 text",
                           static_cast<unsigned char>(bytes[0]));
    }
    return fmt::format("U+{:04X}, {}", static_cast<uint32_t>(*character),
                       NameOfUnseen(*character).value_or("a character that does not show"));
}

/// What the text that opens at `opening` holds: up to its closing quote or, for one that does not close, up to the
/// first control byte.
std::string_view TextInside(std::string_view text, size_t opening) {
    size_t end = opening + 1;
    while (end < text.size() && text[end] != '"' && static_cast<unsigned char>(text[end]) >= 0x20) {
        end += text[end] == '\\' ? 2 : 1;
    }
    return text.substr(opening + 1, std::min(end, text.size()) - opening - 1);
}

/// The code unit that a \u escape at `at` spells; none where four hex digits do not follow it.
std::optional<unsigned> CodeUnitAt(std::string_view text, size_t at) {
    if (at >= text.size() || !text.substr(at).starts_with("\\u")) return std::nullopt;
    const std::string_view digits = text.substr(at + 2, 4);
    unsigned unit = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), unit, 16);
    if (error != std::errc() || end != digits.data() + 4) return std::nullopt;
    return unit;
}

bool IsHighSurrogate(std::optional<unsigned> unit) {
    return unit && *unit >= 0xD800 && *unit <= 0xDBFF;
}

bool IsLowSurrogate(std::optional<unsigned> unit) {
    return unit && *unit >= 0xDC00 && *unit <= 0xDFFF;
}

/// An escape, at its backslash, as the parser reads it: its size, or why it cannot be read.
struct Escape {
    size_t size = 0;
    std::string_view fault;
};

Escape ReadEscape(std::string_view text, size_t at) {
    if (std::string_view("\"\\/bfnrt").find(text[at + 1]) != std::string_view::npos) return {2};
    const auto unit = CodeUnitAt(text, at);
    if (!unit) return {0, "which is no escape of JSON"};
    if (IsLowSurrogate(unit)) return {0, "an unpaired surrogate: no high surrogate comes before it"};
    if (!IsHighSurrogate(unit)) return {6};
    if (IsLowSurrogate(CodeUnitAt(text, at + 6))) return {12};
    return {0, "an unpaired surrogate: no low surrogate follows it"};
}

/// The first escape of the text that opens at `opening` that the parser cannot read, named whole. The parser stops in
/// it, just after it or, for a surrogate, after the escape that should have been its other half.
std::optional<Finding> FaultyEscape(std::string_view text, size_t opening, size_t at) {
    for (size_t i = opening + 1; i < at; ++i) {
        if (text[i] != '\\') continue;
        const Escape escape = ReadEscape(text, i);
        if (escape.size == 0) {
            // A quote or another escape that cuts an escape short is not a part of it.
            const size_t cut = text[at] == '"' ? at : at + 1;
            const std::string_view shown = text.substr(i, std::min(cut, i + 6) - i);
            return Finding{i, fmt::format("found {} in a text, {}", Quoted(shown), escape.fault)};
        }
        i += escape.size - 1;
    }
    return std::nullopt;
}

/// The parser stops inside a text at a control character, at the byte after one that breaks UTF-8, in or just after
/// an escape it cannot read, or at the closing quote of a text that does not belong.
Finding FoundInText(std::string_view text, size_t opening, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const size_t valid = opening + Utf8ValidSize(text.substr(opening, at - opening));
    if (valid < at || byte(at) >= 0x80) {
        const size_t bad = std::min(valid, at);
        return {bad, fmt::format("found the byte 0x{:02X} in the text {}, which is not UTF-8", byte(bad),
                                 Quoted(TextInside(text, opening), bad - opening - 1))};
    }
    if (byte(at) < 0x20) return {at, fmt::format("found {} in a text", Named(byte(at)))};
    if (auto escape = FaultyEscape(text, opening, at)) return std::move(*escape);
    return {opening, fmt::format("found the text {}", Quoted(TextInside(text, opening), 0))};
}

/// The word or number that the parser stopped in or just after, named whole up to the next delimiter; none where it
/// stopped just after one that is right, at a character that cannot follow it. A character in it that would not show,
/// or a byte that is not UTF-8, is named too, at its own column.
std::optional<Finding> WordAround(std::string_view text, size_t at) {
    size_t start = at;
    while (start > 0 && IsInWord(text[start - 1])) --start;
    size_t end = at;
    while (end < text.size() && IsInWord(text[end])) ++end;
    const std::string_view word = text.substr(start, end - start);
    if (word.empty() || (end == at && nlohmann::json::accept(word))) return std::nullopt;
    const std::string_view kind =
        std::isdigit(static_cast<unsigned char>(word[0])) || word[0] == '-' ? "number" : "word";
    const size_t unseen = FirstUnseen(word);
    if (unseen == word.size()) return Finding{start, fmt::format("found the {} {}", kind, Quoted(word, 0))};
    const std::string named = NamedUnseen(word.substr(unseen));
    if (std::max<size_t>(1, Utf8CharacterSize(word)) == word.size()) return Finding{start, "found " + named};
    return Finding{start + unseen, fmt::format("found {}, in the {} {}", named, kind, Quoted(word, unseen))};
}

/// The parser stops outside a text at the last character of a word or number that does not belong, just after or in
/// a word it does not know, or at a character that cannot come there.
Finding FoundOutsideTexts(std::string_view text, size_t at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    // Unlike white space, a control character is wrong wherever it stands, even just after a word.
    if (IsControl(byte) && !IsWhiteSpace(byte)) return {at, "found " + Named(byte)};
    if (auto word = WordAround(text, at)) return std::move(*word);
    return {at, "found " + Named(byte)};
}

/// A short account of what the parser could not take, for a person who wrote it.
Finding WhatIsFound(std::string_view text, const Place& place, size_t at) {
    if (at >= text.size()) return {text.size(), "the text ends too soon"};
    if (place.kind == Place::Text) return FoundInText(text, place.opening, at);
    return FoundOutsideTexts(text, at);
}

}  // namespace

std::string JsonMisreading(std::string_view text, size_t stop) {
    stop = std::min(stop, text.size());
    const Place place = PlaceFinder(text).Before(stop);
    const auto [at, account] = WhatIsFound(text, place, stop);
    const size_t column = 1 + Utf8Columns(text.substr(place.lineStart, at - place.lineStart));
    return fmt::format("not JSON at line {}, column {}: {}", place.line, column, account);
}

}  // namespace Platform
