/*
 * Decodes and encodes the wire's JSON through the shared reader and writer, with the options that
 * the wire needs. Encoding first rewrites the value in place, which is why JsonEncode takes a copy
 * of its own.
 */
#include "backend/client/wire/JSON.h"

#include <algorithm>
#include <cmath>

#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"

namespace JSON {
namespace {

using Platform::Json;
using namespace TQCore::Utils;

/// Turns every number into a double, as the wire has them. False when the value has no wire form.
bool PrepareForWire(Json& value, int depth) {
    if (const std::optional<double> number = value.Number()) {
        value = *number;
        return std::isfinite(*number);
    }
    const auto prepare = [depth](Json& inner) { return PrepareForWire(inner, depth + 1); };
    if (auto* list = value.If<Platform::JsonList>()) {
        // A list or table at MAX_JSON_DEPTH is refused even when it is empty, while a plain value
        // at that depth still passes.
        return depth < MAX_JSON_DEPTH && std::ranges::all_of(*list, prepare);
    }
    if (auto* table = value.If<Platform::JsonTable>()) {
        return depth < MAX_JSON_DEPTH && std::ranges::all_of(*table, prepare, &Platform::JsonTable::value_type::second);
    }
    return true;
}

}  // namespace

Json JsonDecode(std::string_view json) {
    bool success = false;
    return JsonDecode(json, success);
}

Json JsonDecode(std::string_view json, bool& success) {
    auto [value, outcome] = ReadLenientJson(json, {.exponentMakesFloat = true, .strictSurrogates = true});
    // Tells the valid text "null" from a malformed one, as both decode to null.
    success = outcome == JsonReadResult::Outcome::Read;
    return std::move(value);
}

std::optional<std::string> JsonEncode(Json value) {
    if (!PrepareForWire(value, 0)) return std::nullopt;
    return WriteCompactJson(value);
}

}  // namespace JSON
