#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/assets/Fields.h"
#include "platform/data/Json.h"
#include "platform/storage/Preferences.h"

/// Lists and dictionaries as the texts that they are saved as: {"savedList":[...]} and {"key":[...],"value":[...]}.
/// An element is of any type that converts to a `Json` and can be read as a field.
namespace TQCore::SaveData {

inline constexpr auto LIST_FIELD = "savedList";
inline constexpr auto KEYS_FIELD = "key";
inline constexpr auto VALUES_FIELD = "value";

using Platform::SavedTextDecoder;

/// None when the table cannot be written.
std::optional<std::string> EncodeWrapper(Platform::JsonTable wrapper);
/// The wrapper's list; throws SavedTextError when the text is not a wrapper that has it.
Platform::JsonList ReadWrapperField(std::string_view text, std::string_view field);

struct SavedTextError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A text that holds a JSON object, as a stored event does. Throws SavedTextError when it holds anything else.
Platform::JsonTable ReadObject(std::string_view text);

template <class T>
std::optional<T> DecodeElement(const Platform::Json& json) {
    try {
        T element{};
        using Engine::ReadField;
        ReadField(json, element, Engine::FieldContext{});
        return element;
    } catch (const Engine::AssetError&) {
        return std::nullopt;
    }
}

template <class T>
std::optional<std::string> EncodeList(const std::vector<T>& list) {
    Platform::JsonList items;
    for (const T& item : list) items.emplace_back(item);
    return EncodeWrapper({{LIST_FIELD, std::move(items)}});
}

/// An empty text is an empty list. Throws SavedTextError when any of it is unreadable.
template <class T>
std::vector<T> ReadList(std::string_view text) {
    std::vector<T> list;
    if (text.empty()) return list;
    for (const Platform::Json& item : ReadWrapperField(text, LIST_FIELD)) {
        auto element = DecodeElement<T>(item);
        if (!element) throw SavedTextError("an element of the list is unreadable");
        list.push_back(std::move(*element));
    }
    return list;
}

/// How a list of names is read, as a bucket's key that holds one says.
inline constexpr auto READ_NAMES = &ReadList<std::string>;

template <class K, class V>
std::optional<std::string> EncodeDictionary(const Platform::OrderedMap<K, V>& dictionary) {
    Platform::JsonList keys, values;
    for (const auto& [key, value] : dictionary) {
        keys.emplace_back(key);
        values.emplace_back(value);
    }
    return EncodeWrapper({{KEYS_FIELD, std::move(keys)}, {VALUES_FIELD, std::move(values)}});
}

/// The pairs up to the first that is incomplete, unreadable or repeated; an empty text has none. Throws
/// SavedTextError when the text is no dictionary at all.
template <class K, class V>
Platform::OrderedMap<K, V> ReadDictionary(std::string_view text) {
    Platform::OrderedMap<K, V> dictionary;
    if (text.empty()) return dictionary;
    const Platform::JsonList keys = ReadWrapperField(text, KEYS_FIELD);
    const Platform::JsonList values = ReadWrapperField(text, VALUES_FIELD);
    for (size_t i = 0; i < keys.size() && i < values.size(); ++i) {
        const auto key = DecodeElement<K>(keys[i]);
        const auto value = DecodeElement<V>(values[i]);
        if (!key || !value || !dictionary.TryAdd(*key, *value)) break;
    }
    return dictionary;
}

/// Reads a list or a dictionary with `read` from the text that the owner's `DecodeSavedText` hands over: empty when no
/// copy of the text decodes.
template <class Collection, class Owner, class Read>
Collection ReadSavedCollection(const Owner& owner, std::string_view key, std::string_view subKey, const Read& read) {
    Collection collection;
    owner.DecodeSavedText(key, subKey, [&](std::string_view text) { collection = read(text); });
    return collection;
}

}  // namespace TQCore::SaveData
