#pragma once

#include <string>
#include <string_view>

namespace TQCore::Utils {

/// Takes the first character off a text that is not empty. A byte that starts none gives U+FFFD. A lone surrogate
/// passes, so that one read from an escape is written back as it came.
char32_t TakeCodePoint(std::string_view& text);
void AppendCodePoint(std::string& text, char32_t codePoint);

/// Each character outside 7-bit ASCII becomes one "?".
std::string ToAscii(std::string_view text);

}  // namespace TQCore::Utils
