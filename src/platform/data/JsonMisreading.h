#pragma once

#include <string>
#include <string_view>

namespace Platform {

/// What a person who wrote `text` is told of why a JSON parser stopped at the byte `stop`, and where the fault lies:
/// "not JSON at line 2, column 5: found ...". Lines end at LF, CR or CRLF. A column is a character of UTF-8 or a byte
/// that is not one, as an editor shows them; a byte order mark at the very start takes none. A character that would
/// not show is named, and a long text or word is quoted only around the fault.
std::string JsonMisreading(std::string_view text, size_t stop);

}  // namespace Platform
