#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/data/Json.h"

/// The codec of saved values, language files and locally stored records. It may be used on any thread.
namespace TQCore::Utils::JsonSerializer {

/// Null when the text is malformed, or zero when it is a malformed number. A broken "\u" escape throws JsonError.
Platform::Json JsonDecode(std::string_view json);
Platform::Json JsonDecode(std::string_view json, bool& success);
/// A byte outside 7-bit ASCII reads as "?".
Platform::Json JsonDecode(std::span<const uint8_t> bytes);

std::string JsonEncode(const Platform::Json& value, bool isPretty = false);

}  // namespace TQCore::Utils::JsonSerializer
