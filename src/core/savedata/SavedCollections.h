#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/assets/Fields.h"
#include "platform/data/Json.h"

/// Lists and dictionaries as the texts that they are saved as: {"savedList":[...]} and {"key":[...],"value":[...]}.
/// An element is of any type that converts to a `Json` and can be read as a field.
namespace TQCore::SaveData {

inline constexpr auto LIST_FIELD = "savedList";
inline constexpr auto KEYS_FIELD = "key";
inline constexpr auto VALUES_FIELD = "value";

/// None when the table cannot be written.
std::optional<std::string> EncodeWrapper(Platform::JsonTable wrapper);
/// Empty when the text is unreadable or has no such list.
Platform::JsonList DecodeWrapperField(std::string_view text, std::string_view field);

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

/// Empty when any of it is unreadable.
template <class T>
std::vector<T> DecodeList(std::string_view text) {
    std::vector<T> list;
    for (const Platform::Json& item : DecodeWrapperField(text, LIST_FIELD)) {
        auto element = DecodeElement<T>(item);
        if (!element) return {};
        list.push_back(std::move(*element));
    }
    return list;
}

template <class K, class V>
std::optional<std::string> EncodeDictionary(const Platform::OrderedMap<K, V>& dictionary) {
    Platform::JsonList keys, values;
    for (const auto& [key, value] : dictionary) {
        keys.emplace_back(key);
        values.emplace_back(value);
    }
    return EncodeWrapper({{KEYS_FIELD, std::move(keys)}, {VALUES_FIELD, std::move(values)}});
}

/// The pairs up to the first that is incomplete, unreadable or repeated.
template <class K, class V>
Platform::OrderedMap<K, V> DecodeDictionary(std::string_view text) {
    const Platform::JsonList keys = DecodeWrapperField(text, KEYS_FIELD);
    const Platform::JsonList values = DecodeWrapperField(text, VALUES_FIELD);
    Platform::OrderedMap<K, V> dictionary;
    for (size_t i = 0; i < keys.size() && i < values.size(); ++i) {
        const auto key = DecodeElement<K>(keys[i]);
        const auto value = DecodeElement<V>(values[i]);
        if (!key || !value || !dictionary.TryAdd(*key, *value)) break;
    }
    return dictionary;
}

}  // namespace TQCore::SaveData
