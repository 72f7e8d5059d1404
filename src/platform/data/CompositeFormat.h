#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Display texts with numbered placeholders. Numbers always have "." as their point and "," between thousands.
namespace Platform {

struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What fills one placeholder.
struct FormatArgument {
    template <std::integral T>
    FormatArgument(T number) : value(static_cast<int64_t>(number)) {}
    FormatArgument(bool truth) : value(std::string(truth ? "True" : "False")) {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(const char* text) : value(std::string(text)) {}
    FormatArgument(std::string_view text) : value(std::string(text)) {}
    FormatArgument(std::string text) : value(std::move(text)) {}

    std::variant<int64_t, float, double, std::string> value;
};

/// Writes a number by a pattern, rounding halves away from zero; a text is returned as it is. The patterns are:
/// none (shortest form), "n2" (grouped, that many decimals), "f1" (not grouped), "d3" (that many digits at least), and
/// pictures such as "#,##0", "00" or "0.##x". Throws FormatError for any other single letter.
std::string FormatNumber(const FormatArgument& number, std::string_view pattern = {});

/// Fills "{index}", "{index:pattern}" and "{index,width:pattern}"; "{{" and "}}" are braces.
/// Throws FormatError for a malformed placeholder or one without an argument.
std::string FormatCompositeList(std::string_view format, std::span<const FormatArgument> arguments);

/// The same for a format from a data file: a faulty one is logged as a warning and returned as it stands.
std::string FormatCompositeOrKeep(std::string_view format, const std::vector<FormatArgument>& arguments);

/// `FormatComposite("LEVEL {0}: {1:n0}", 3, 12500)` is "LEVEL 3: 12,500".
template <class... Args>
std::string FormatComposite(std::string_view format, const Args&... arguments) {
    return FormatCompositeList(format, std::vector<FormatArgument>{FormatArgument(arguments)...});
}

}  // namespace Platform
