#include "platform/data/Json.h"

#include <fmt/format.h>
#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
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

/// A short account of what the parser could not take, for a person who wrote it. The parser stops at the last
/// character of a word, a number or a string that does not belong, or just after a word it does not know.
Finding WhatIsFound(std::string_view text, size_t at) {
    if (at >= text.size()) return {text.size(), "the text ends too soon"};
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte == '"' && at > 0) {
        size_t opening = at - 1;
        while (opening > 0 && (text[opening] != '"' || text[opening - 1] == '\\')) --opening;
        if (text[opening] == '"')
            return {opening, fmt::format("found the text {}", text.substr(opening, at + 1 - opening))};
    }
    size_t start = at;
    while (start > 0 && IsInWord(text[start - 1])) --start;
    if (start < at || IsInWord(text[at])) {
        const std::string_view word = text.substr(start, (IsInWord(text[at]) ? at + 1 : at) - start);
        const bool isNumber = std::isdigit(static_cast<unsigned char>(word[0])) || word[0] == '-';
        if (start == 0 || text[start - 1] != '\\') {
            return {start, fmt::format("found the {} \"{}\"", isNumber ? "number" : "word", word)};
        }
    }
    if (byte == ' ') return {at, "found a space"};
    if (byte == '\t') return {at, "found a tab"};
    if (byte == '\n' || byte == '\r') return {at, "found the end of a line"};
    if (byte < 0x20 || byte == 0x7F) return {at, fmt::format("found the control character U+{:04X}", byte)};
    if (byte < 0x80) return {at, fmt::format("found \"{}\"", text[at])};
    return {at, fmt::format("found the byte 0x{:02X}, which is not a character of UTF-8 text", byte)};
}

/// Where the parser stopped, counted in lines and characters from 1, and why.
std::string Misreading(std::string_view text, size_t stop) {
    const auto [at, account] = WhatIsFound(text, stop);
    const std::string_view before = text.substr(0, at);
    const size_t lineStart = before.rfind('\n') == std::string_view::npos ? 0 : before.rfind('\n') + 1;
    const auto line = 1 + std::ranges::count(before, '\n');
    const auto column = 1 + Utf8Length(before.substr(lineStart));
    return fmt::format("not JSON at line {}, column {}: {}", line, column, account);
}

}  // namespace

Json ParseJson(std::string_view text) {
    const auto limitDepth = [](int depth, Document::parse_event_t, Document&) {
        if (depth > MAX_DEPTH) throw JsonError("nested too deeply");
        return true;
    };
    try {
        return FromDocument(Document::parse(text, limitDepth, /*allow_exceptions=*/true, /*ignore_comments=*/true));
    } catch (const nlohmann::json::parse_error& error) {
        // The library counts bytes from 1, and names the one it could not take.
        throw JsonError(Misreading(text, std::min(error.byte, text.size() + 1) - 1));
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
