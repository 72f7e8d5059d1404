#pragma once

#include <string>

#include "platform/data/Json.h"

namespace TQCore::Utils {

/// The form that saves and the wire share, byte for byte: plain ASCII, ", " between items, no space after a colon.
/// Integers are exact and fractions have 15 significant digits; NaN and infinity are written as null.
std::string WriteCompactJson(const Platform::Json& value);

/// Tables get a line for each member, sorted by key. Lists, and whatever is in them, stay compact.
std::string WriteIndentedJson(const Platform::Json& value);

}  // namespace TQCore::Utils
