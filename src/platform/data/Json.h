#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/data/OrderedMap.h"

namespace Platform {

class Json;
using JsonList = std::vector<Json>;
using JsonTable = OrderedMap<std::string, Json>;

struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// An untyped tree. It keeps member order and the four kinds of number apart, as saved and signed texts depend on both.
class Json {
public:
    using Variant =
        std::variant<std::nullptr_t, bool, int32_t, int64_t, float, double, std::string, JsonList, JsonTable>;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    Json(int32_t value);
    Json(int64_t value);
    Json(float value);
    Json(double value);
    Json(const char* value);
    Json(std::string_view value);
    Json(std::string value);
    Json(JsonList value);
    Json(JsonTable value);
    Json(const void*) = delete;  // or a stray pointer would become a bool

    // Out of line, which spares every file that uses a Json from compiling the variant's machinery.
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(const Json& other);
    Json& operator=(Json&& other) noexcept;
    ~Json();
    bool operator==(const Json& other) const;

    /// The value when it is exactly of kind `T`, else null.
    template <class T>
    const T* If() const {
        return std::get_if<T>(&m_value);
    }
    template <class T>
    T* If() {
        return std::get_if<T>(&m_value);
    }
    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(m_value);
    }
    bool IsNull() const { return Is<std::nullptr_t>(); }

    /// A number of any kind.
    std::optional<double> Number() const;
    /// An integer of either width.
    std::optional<int64_t> Integer() const;
    /// A table's member; null when it is missing or this is no table.
    const Json* Find(std::string_view key) const;

    const Variant& Value() const { return m_value; }

private:
    Variant m_value;
};

/// Reads an asset or configuration file: standard JSON plus comments. Fractions become doubles, integers the
/// narrowest kind that holds them. Throws JsonError, naming line and column. Saves and the wire have their own codecs.
Json ParseJson(std::string_view text);

/// Standard JSON, compact unless `indent` is positive.
std::string WriteJson(const Json& value, int indent = 0);

std::ostream& operator<<(std::ostream& stream, const Json& value);

}  // namespace Platform
