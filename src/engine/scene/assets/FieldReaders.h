#pragma once

#include <array>
#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Curve.h"
#include "engine/math/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/assets/Assets.h"
#include "platform/data/Json.h"

/// How each type of field is written in an asset file. A new type adds an overload of `ReadField` in its own
/// namespace, or a `Describe` (see Fields.h). A wrong value throws AssetError.
namespace Engine {

/// The object whose component is being read; references to other objects start from it. None in a plain asset.
struct FieldContext {
    SceneObject* owner = nullptr;
};

[[noreturn]] void ThrowExpected(std::string_view what, const Platform::Json& found);
const Platform::JsonList& ExpectList(const Platform::Json& json);
const Platform::JsonTable& ExpectTable(const Platform::Json& json);

void ReadField(const Platform::Json& json, bool& value, const FieldContext&);
void ReadField(const Platform::Json& json, int32_t& value, const FieldContext&);
void ReadField(const Platform::Json& json, int64_t& value, const FieldContext&);
void ReadField(const Platform::Json& json, float& value, const FieldContext&);
void ReadField(const Platform::Json& json, double& value, const FieldContext&);
void ReadField(const Platform::Json& json, std::string& value, const FieldContext&);
void ReadField(const Platform::Json& json, Platform::Json& value, const FieldContext&);
/// A list of numbers, or one number for every axis.
void ReadField(const Platform::Json& json, Vec2& value, const FieldContext&);
void ReadField(const Platform::Json& json, Vec3& value, const FieldContext&);
void ReadField(const Platform::Json& json, Vec4& value, const FieldContext&);
/// Euler angles, or one number for a turn about y.
void ReadField(const Platform::Json& json, Quat& value, const FieldContext&);
/// [x, y, width, height]
void ReadField(const Platform::Json& json, Rect& value, const FieldContext&);
/// "#rrggbb", "#rrggbbaa", or the name of a colour in the "Colors" document.
void ReadField(const Platform::Json& json, Color& value, const FieldContext&);
/// A list of keys, each [time, value], [time, value, slope] or [time, value, inSlope, outSlope].
void ReadField(const Platform::Json& json, Curve& value, const FieldContext&);

/// "." for the owner, else a name or "Name/Descendant": the nearest such object under the owner, then under its parent,
/// and so on up to the top of the file. Null gives none.
SceneObject* ReadReference(const Platform::Json& json, const FieldContext& context);

template <class T>
void ReadField(const Platform::Json& json, Handle<T>& value, const FieldContext& context) {
    SceneObject* object = ReadReference(json, context);
    if constexpr (std::same_as<T, SceneObject>) {
        value = object;
    } else {
        value = object ? object->GetComponent<T>() : nullptr;
        if (object && !value) ThrowExpected("an object with a component of the field's type", json);
    }
}

/// The index of the text among `names`.
size_t ReadName(const Platform::Json& json, std::span<const char* const> names);

/// An enumeration is written as its number; or by name when it counts up from 0 and has, in its namespace or as a
/// friend, a `constexpr auto EnumNames(Side) { return std::array{"Left", "Right"}; }`.
template <class T>
requires std::is_enum_v<T>
void ReadField(const Platform::Json& json, T& value, const FieldContext& context) {
    if constexpr (requires { EnumNames(value); }) {
        value = static_cast<T>(ReadName(json, EnumNames(value)));
    } else {
        int32_t number = 0;
        ReadField(json, number, context);
        value = static_cast<T>(number);
    }
}

template <class T>
void ReadField(const Platform::Json& json, std::optional<T>& value, const FieldContext& context) {
    if (json.IsNull()) return value.reset();
    ReadField(json, value.emplace(), context);
}

template <class T>
void ReadField(const Platform::Json& json, std::vector<T>& value, const FieldContext& context) {
    value.clear();
    for (const Platform::Json& item : ExpectList(json)) {
        T read{};
        ReadField(item, read, context);
        value.push_back(std::move(read));
    }
}

template <class T>
void ReadField(const Platform::Json& json, Platform::OrderedMap<std::string, T>& value, const FieldContext& context) {
    value.clear();
    for (const auto& [key, item] : ExpectTable(json)) ReadField(item, value.FindOrAdd(key), context);
}

}  // namespace Engine
