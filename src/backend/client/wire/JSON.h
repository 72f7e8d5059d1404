#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/data/Json.h"

/// The codec of the wire. Signatures cover what it writes, so its forms must never change. Safe on any thread.
namespace JSON {

/// Null when the text is malformed, or zero when it is a malformed number. Never throws.
Platform::Json JsonDecode(std::string_view json);
Platform::Json JsonDecode(std::string_view json, bool& success);

/// Plain ASCII, every number to 15 significant digits. None for NaN, infinity and what is nested too deeply.
std::optional<std::string> JsonEncode(Platform::Json value);

}  // namespace JSON
