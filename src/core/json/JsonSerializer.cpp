/*
 * Decodes through ReadLenientJson with the default dialect, and encodes through one of the two
 * writers. Each decoding overload ends in the one that takes `success`, which turns the
 * BadUnicodeEscape outcome into an exception and reports other failures through the flag.
 */
#include "core/json/JsonSerializer.h"

#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"

namespace TQCore::Utils::JsonSerializer {

Platform::Json JsonDecode(std::string_view json) {
    bool success = false;
    return JsonDecode(json, success);
}

Platform::Json JsonDecode(std::string_view json, bool& success) {
    auto [value, outcome] = ReadLenientJson(json, {});
    success = outcome == JsonReadResult::Outcome::Read;
    if (outcome == JsonReadResult::Outcome::BadUnicodeEscape) throw Platform::JsonError("malformed \\u escape");
    // A structured binding isn't moved implicitly on return, so the move is spelled out.
    return std::move(value);
}

Platform::Json JsonDecode(std::span<const uint8_t> bytes) {
    std::string text;
    for (const uint8_t byte : bytes) text.push_back(byte < 0x80 ? static_cast<char>(byte) : '?');
    return JsonDecode(text);
}

std::string JsonEncode(const Platform::Json& value, bool isPretty) {
    return isPretty ? WriteIndentedJson(value) : WriteCompactJson(value);
}

}  // namespace TQCore::Utils::JsonSerializer
