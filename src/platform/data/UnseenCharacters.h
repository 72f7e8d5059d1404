#pragma once

#include <optional>
#include <string_view>

namespace Platform {

/// What a person is told a character is, such as "a no-break space", where printing it would show nothing, a box, or
/// what reads as an ordinary space: a control or format character, a space other than U+0020, a character that text
/// passes over unseen, one for private use, or one Unicode does not assign. None for a character that shows.
std::optional<std::string_view> NameOfUnseen(char32_t character);

}  // namespace Platform
