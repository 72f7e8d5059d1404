#include "platform/data/Json.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <utility>

#include "platform/data/JsonMisreading.h"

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
        if (end < text.size()) throw JsonError(JsonMisreading(text, end));
        return FromDocument(document);
    } catch (const nlohmann::json::parse_error& error) {
        // The library counts bytes from 1, and names the one it could not take; at the cut, that is the NUL.
        throw JsonError(JsonMisreading(text, std::clamp<size_t>(error.byte, 1, end + 1) - 1));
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
