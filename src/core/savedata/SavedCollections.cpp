/*
 * Writes and reads the JSON texts of saved collections. Malformed JSON and JSON of the wrong shape
 * both end as SavedTextError, so a reader's caller sees one kind of failure.
 */
#include "core/savedata/SavedCollections.h"

#include <fmt/format.h>

#include "core/json/JsonSerializer.h"

namespace TQCore::SaveData {

std::optional<std::string> EncodeWrapper(Platform::JsonTable wrapper) {
    try {
        return Platform::WriteJson(std::move(wrapper));
    } catch (const std::exception&) {
        // On none, SetList and SetDictionary skip the write, and the value set before stays.
        return std::nullopt;
    }
}

Platform::JsonList ReadWrapperField(std::string_view text, std::string_view field) {
    Platform::Json wrapper;
    try {
        wrapper = Platform::ParseJson(text);
    } catch (const Platform::JsonError& error) {
        throw SavedTextError(error.what());
    }
    const Platform::Json* list = wrapper.Find(field);
    if (!list || !list->Is<Platform::JsonList>()) throw SavedTextError(fmt::format("it has no list \"{}\"", field));
    return *list->If<Platform::JsonList>();
}

Platform::JsonTable ReadObject(std::string_view text) {
    bool read = false;
    Platform::Json decoded;
    try {
        decoded = Utils::JsonSerializer::JsonDecode(text, read);
    } catch (const Platform::JsonError& error) {
        throw SavedTextError(error.what());
    }
    auto* object = decoded.If<Platform::JsonTable>();
    // `read` covers a failure that is reported without a throw; "[1]" parses but is a list, so
    // `object` is null.
    if (!read || !object) throw SavedTextError("it is no JSON object");
    return std::move(*object);
}

}  // namespace TQCore::SaveData
