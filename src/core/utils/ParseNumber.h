#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace TQCore::Utils {

/// The decimal number that the whole text is, apart from surrounding white space; none when it is not one or does not
/// fit. The locale plays no part.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    constexpr auto SPACE = " \t\n\r";
    text.remove_prefix(std::min(text.find_first_not_of(SPACE), text.size()));
    text = text.substr(0, text.find_last_not_of(SPACE) + 1);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    T value{};
    const char* end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

}  // namespace TQCore::Utils
