#include "platform/data/Json.h"

#include <fmt/format.h>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <utility>

#include "platform/data/Encoding.h"

namespace Platform {
namespace {

using Document = nlohmann::ordered_json;

constexpr int MAX_DEPTH = 128;

Json FromInteger(int64_t value) {
    return std::in_range<int32_t>(value) ? Json(static_cast<int32_t>(value)) : Json(value);
}

Json FromDocument(const Document& node) {
    if (node.is_boolean()) return node.get<bool>();
    if (node.is_string()) return node.get<std::string>();
    if (node.is_number_unsigned() && !std::in_range<int64_t>(node.get<uint64_t>())) return node.get<double>();
    if (node.is_number_integer()) return FromInteger(node.get<int64_t>());
    if (node.is_number()) return node.get<double>();
    if (node.is_array()) {
        JsonList list;
        for (const Document& item : node) list.push_back(FromDocument(item));
        return list;
    }
    if (node.is_object()) {
        JsonTable table;
        for (const auto& member : node.items()) table.Set(member.key(), FromDocument(member.value()));
        return table;
    }
    return nullptr;
}

struct ToDocument {
    Document operator()(const JsonList& list) const {
        Document node = Document::array();
        for (const Json& item : list) node.push_back(std::visit(*this, item.Value()));
        return node;
    }
    Document operator()(const JsonTable& table) const {
        Document node = Document::object();
        for (const auto& [key, value] : table) node[key] = std::visit(*this, value.Value());
        return node;
    }
    Document operator()(const auto& scalar) const { return Document(scalar); }
};

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : m_value(value) {}
Json::Json(int32_t value) : m_value(value) {}
Json::Json(int64_t value) : m_value(value) {}
Json::Json(float value) : m_value(value) {}
Json::Json(double value) : m_value(value) {}
Json::Json(const char* value) : m_value(std::string(value)) {}
Json::Json(std::string_view value) : m_value(std::string(value)) {}
Json::Json(std::string value) : m_value(std::move(value)) {}
Json::Json(JsonList value) : m_value(std::move(value)) {}
Json::Json(JsonTable value) : m_value(std::move(value)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// Both assignments go through a temporary, so that a tree can be replaced by one of its own branches.
Json& Json::operator=(const Json& other) {
    return *this = Json(other);
}

Json& Json::operator=(Json&& other) noexcept {
    Variant value = std::move(other.m_value);
    m_value = std::move(value);
    return *this;
}

bool Json::operator==(const Json& other) const {
    return m_value == other.m_value;
}

std::optional<double> Json::Number() const {
    if (const auto* value = If<double>()) return *value;
    if (const auto* value = If<float>()) return *value;
    if (const auto value = Integer()) return static_cast<double>(*value);
    return std::nullopt;
}

std::optional<int64_t> Json::Integer() const {
    if (const auto* value = If<int32_t>()) return *value;
    if (const auto* value = If<int64_t>()) return *value;
    return std::nullopt;
}

const Json* Json::Find(std::string_view key) const {
    const auto* table = If<JsonTable>();
    return table ? table->Find(key) : nullptr;
}

namespace {

bool IsInWord(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '+' || c == '-';
}

struct Finding {
    size_t at;
    std::string account;
};

/// What the parser was reading at a byte: a text (from its opening quote to its closing one), a comment, or neither.
struct Place {
    enum Kind { Outside, Text, Comment } kind = Outside;
    size_t opening = 0;
};

/// The parser has taken all that comes before `at`, so one pass over it that knows texts, escapes and comments finds
/// where it was exactly.
Place PlaceOf(std::string_view text, size_t at) {
    Place place;
    bool escaped = false;
    bool toLineEnd = false;  // a comment that begins with "//" rather than "/*"
    const auto followedBy = [&](size_t i, char next) { return i + 1 < text.size() && text[i + 1] == next; };
    for (size_t i = 0; i < at; ++i) {
        const char c = text[i];
        if (place.kind == Place::Text) {
            if (!escaped && c == '"') place.kind = Place::Outside;
            escaped = !escaped && c == '\\';
        } else if (place.kind == Place::Comment) {
            if (toLineEnd ? c == '\n' || c == '\r' : c == '*' && followedBy(i, '/')) {
                place.kind = Place::Outside;
                i += toLineEnd ? 0 : 1;
            }
        } else if (c == '"') {
            place = {Place::Text, i};
        } else if (c == '/' && (followedBy(i, '/') || followedBy(i, '*'))) {
            place.kind = Place::Comment;
            toLineEnd = text[++i] == '/';
        }
    }
    return place;
}

/// The text that opens at `opening`, to its closing quote or, for one that does not close, to the first control byte.
std::string_view TextAt(std::string_view text, size_t opening) {
    size_t end = opening + 1;
    while (end < text.size() && text[end] != '"' && static_cast<unsigned char>(text[end]) >= 0x20) {
        end += text[end] == '\\' ? 2 : 1;
    }
    end = std::min(end, text.size());
    return text.substr(opening, end + (end < text.size() && text[end] == '"' ? 1 : 0) - opening);
}

bool IsWhiteSpace(unsigned char byte) {
    return byte == ' ' || byte == '\t' || byte == '\n' || byte == '\r';
}

/// A byte of 7-bit ASCII, as a person would name it.
std::string Named(unsigned char byte) {
    if (byte == ' ') return "a space";
    if (byte == '\t') return "a tab";
    if (byte == '\n' || byte == '\r') return "the end of a line";
    if (byte < 0x20 || byte == 0x7F) return fmt::format("a control character (U+{:04X})", byte);
    return fmt::format("\"{}\"", static_cast<char>(byte));
}

/// Where the last escape of the text that opens at `opening` begins before `at`; `opening` where there is none.
size_t LastEscape(std::string_view text, size_t opening, size_t at) {
    size_t last = opening;
    for (size_t i = opening + 1; i < at; i += text[i] == '\\' ? 2 : 1) {
        if (text[i] == '\\') last = i;
    }
    return last;
}

/// Whether a quote at `at` cuts short the escape at `escape`: one of fewer than four hex digits, or the first half of
/// a character beyond U+FFFF, which wants its second half next.
bool CutsShort(std::string_view text, size_t escape, size_t at) {
    if (text[escape] != '\\' || text[escape + 1] != 'u') return false;
    if (at < escape + 6) return true;
    const std::string_view digits = text.substr(escape + 2, 4);
    unsigned half = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), half, 16);
    return at == escape + 6 && half >= 0xD800 && half <= 0xDBFF;
}

/// The parser stops inside a text at a control character, at the byte after one that breaks UTF-8, in or just after
/// an escape it does not know, or at the closing quote of a text that does not belong.
Finding FoundInText(std::string_view text, size_t opening, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const std::string shown = EscapeNonUtf8(TextAt(text, opening));
    const size_t valid = opening + Utf8ValidSize(text.substr(opening, at - opening));
    if (valid < at || byte(at) >= 0x80) {
        const size_t bad = std::min(valid, at);
        return {bad, fmt::format("found the byte 0x{:02X} in the text {}, which is not UTF-8", byte(bad), shown)};
    }
    if (byte(at) < 0x20) return {at, fmt::format("found {} in a text", Named(byte(at)))};
    const size_t escape = LastEscape(text, opening, at);
    const bool closes = byte(at) == '"';
    if (closes && !CutsShort(text, escape, at)) return {opening, fmt::format("found the text {}", shown)};
    return {escape, fmt::format("found \"{}\" in a text, which is no escape of JSON",
                                EscapeNonUtf8(text.substr(escape, at + (closes ? 0 : 1) - escape)))};
}

/// The parser stops outside a text at the last character of a word or number that does not belong, just after a word
/// it does not know, or at a character that cannot come there.
Finding FoundOutsideTexts(std::string_view text, size_t at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    // Unlike white space, a control character is wrong wherever it stands, even just after a word.
    if ((byte < 0x20 || byte == 0x7F) && !IsWhiteSpace(byte)) return {at, "found " + Named(byte)};
    size_t start = at;
    while (start > 0 && IsInWord(text[start - 1])) --start;
    if (start < at || IsInWord(text[at])) {
        const std::string_view word = text.substr(start, (IsInWord(text[at]) ? at + 1 : at) - start);
        const bool isNumber = std::isdigit(static_cast<unsigned char>(word[0])) || word[0] == '-';
        return {start, fmt::format("found the {} \"{}\"", isNumber ? "number" : "word", word)};
    }
    if (byte < 0x80) return {at, "found " + Named(byte)};
    if (Utf8ValidSize(text.substr(at)) > 0) {
        return {at, fmt::format("found \"{}\"", text.substr(at, Utf8PrefixSize(text.substr(at), 1)))};
    }
    return {at, fmt::format("found the byte 0x{:02X}, which is not a character of UTF-8 text", byte)};
}

/// A short account of what the parser could not take, for a person who wrote it.
Finding WhatIsFound(std::string_view text, size_t at) {
    if (at >= text.size()) return {text.size(), "the text ends too soon"};
    const Place place = PlaceOf(text, at);
    if (place.kind == Place::Text) return FoundInText(text, place.opening, at);
    return FoundOutsideTexts(text, at);
}

/// Where the parser stopped, counted in lines and characters from 1, and why.
std::string Misreading(std::string_view text, size_t stop) {
    const auto [at, account] = WhatIsFound(text, stop);
    const std::string_view before = text.substr(0, at);
    const size_t lineStart = before.rfind('\n') == std::string_view::npos ? 0 : before.rfind('\n') + 1;
    const auto line = 1 + std::ranges::count(before, '\n');
    // A byte order mark, which the parser passes over at the start, is no character that an editor shows.
    constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    const size_t columnStart =
        lineStart == 0 && before.starts_with(BYTE_ORDER_MARK) ? BYTE_ORDER_MARK.size() : lineStart;
    const auto column = 1 + Utf8Length(before.substr(columnStart));
    return fmt::format("not JSON at line {}, column {}: {}", line, column, account);
}

}  // namespace

Json ParseJson(std::string_view text) {
    const auto limitDepth = [](int depth, Document::parse_event_t, Document&) {
        if (depth > MAX_DEPTH) throw JsonError("nested too deeply");
        return true;
    };
    // The library takes a NUL outside a text for the end of the input, and would take a document cut short there for
    // the whole. So it is given what comes before the first NUL, and that NUL is a fault of its own.
    const size_t end = std::min(text.find('\0'), text.size());
    try {
        const Document document = Document::parse(text.substr(0, end), limitDepth, /*allow_exceptions=*/true,
                                                  /*ignore_comments=*/true);
        if (end < text.size()) throw JsonError(Misreading(text, end));
        return FromDocument(document);
    } catch (const nlohmann::json::parse_error& error) {
        // The library counts bytes from 1, and names the one it could not take; at the cut, that is the NUL.
        throw JsonError(Misreading(text, std::clamp<size_t>(error.byte, 1, end + 1) - 1));
    } catch (const nlohmann::json::out_of_range&) {
        throw JsonError("holds a number too large to be read");
    }
}

std::string WriteJson(const Json& value, int indent) {
    return std::visit(ToDocument{}, value.Value())
        .dump(indent > 0 ? indent : -1, ' ', /*ensure_ascii=*/false, Document::error_handler_t::replace);
}

std::ostream& operator<<(std::ostream& stream, const Json& value) {
    return stream << WriteJson(value);
}

}  // namespace Platform
