#pragma once

#include <string_view>

#include "platform/data/Json.h"

namespace TQCore::Utils {

/// Where the codec of saved values and the codec of the wire differ in what they read.
struct JsonDialect {
    /// Whether a lower-case "e" makes a number a float, as a "." always does.
    bool exponentMakesFloat = false;
    /// Whether the second half of a surrogate pair must begin with "\u", rather than with any two characters.
    bool strictSurrogates = false;
};

struct JsonReadResult {
    enum class Outcome { Read, Malformed, BadUnicodeEscape };

    /// After a failure it is null, or zero when the whole text was taken for a number.
    Platform::Json value;
    Outcome outcome = Outcome::Read;
};

/// Anything nested deeper is malformed.
inline constexpr int MAX_JSON_DEPTH = 200;

/// Reads the value at the start of the text, leniently: commas are optional and may repeat, an unknown escape is
/// dropped, and what follows the value is ignored. A number with a point is a float; any other is an int or a long by
/// its length. Keeps no state, so it may run on any thread.
JsonReadResult ReadLenientJson(std::string_view text, JsonDialect dialect);

}  // namespace TQCore::Utils
