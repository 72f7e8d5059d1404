/*
 * Converts JSON values into plain C++ values, strictly: a value of the wrong kind raises an
 * AssetError that says what was expected and quotes what was found. The scalar readers check
 * before they assign and the vector readers fill a local first, so a failed read leaves the target
 * as it was.
 */
#include "engine/scene/assets/FieldReaders.h"

// The readers of plain values, which need nothing of the scene; SceneFieldReaders.cpp holds the others.

#include <fmt/format.h>

#include <algorithm>

namespace Engine {
namespace {

using Platform::Json;

// Keeps an error readable when the wrong value is a large table or list.
constexpr size_t LONGEST_QUOTED_VALUE = 60;

// The result refers into the JSON value and lives no longer than it does.
template <class T>
const T& Expect(const Json& json, std::string_view what) {
    const T* value = json.If<T>();
    if (!value) ThrowExpected(what, json);
    return *value;
}

float ReadFloat(const Json& json) {
    double number = 0;
    ReadField(json, number, {});
    return static_cast<float>(number);
}

// For a Vec3, 2 gives (2, 2, 2) and [1, 2, 3] is taken by axis, while [1, 2] is refused.
template <class Vector>
Vector ReadVector(const Json& json) {
    if (json.Number()) return Vector(ReadFloat(json));
    const auto* parts = json.If<Platform::JsonList>();
    if (!parts || std::ssize(*parts) != Vector::length()) {
        ThrowExpected(fmt::format("a list of {} numbers", Vector::length()), json);
    }
    Vector vector;
    // A wrong element is reported on its own: [1, "x", 3] quotes only "x".
    for (int axis = 0; axis < Vector::length(); ++axis) vector[axis] = ReadFloat((*parts)[static_cast<size_t>(axis)]);
    return vector;
}

}  // namespace

void ThrowExpected(std::string_view what, const Json& found) {
    throw AssetError(fmt::format("expected {}, found {}", what, WriteJson(found).substr(0, LONGEST_QUOTED_VALUE)));
}

const Platform::JsonList& ExpectList(const Json& json) {
    return Expect<Platform::JsonList>(json, "a list");
}

const Platform::JsonTable& ExpectTable(const Json& json) {
    return Expect<Platform::JsonTable>(json, "a table");
}

void ReadField(const Json& json, bool& value, const FieldContext&) {
    value = Expect<bool>(json, "true or false");
}

void ReadField(const Json& json, int32_t& value, const FieldContext&) {
    // A value not held as an int32_t is refused, never cut down to fit.
    value = Expect<int32_t>(json, "a whole number");
}

void ReadField(const Json& json, int64_t& value, const FieldContext&) {
    const std::optional<int64_t> number = json.Integer();
    if (!number) ThrowExpected("a whole number", json);
    value = *number;
}

void ReadField(const Json& json, float& value, const FieldContext&) {
    value = ReadFloat(json);
}

void ReadField(const Json& json, double& value, const FieldContext&) {
    const std::optional<double> number = json.Number();
    if (!number) ThrowExpected("a number", json);
    value = *number;
}

void ReadField(const Json& json, std::string& value, const FieldContext&) {
    value = Expect<std::string>(json, "a text");
}

// Accepts anything, null included, and leaves the meaning to whoever owns the field.
void ReadField(const Json& json, Json& value, const FieldContext&) {
    value = json;
}

void ReadField(const Json& json, Vec2& value, const FieldContext&) {
    value = ReadVector<Vec2>(json);
}

void ReadField(const Json& json, Vec3& value, const FieldContext&) {
    value = ReadVector<Vec3>(json);
}

void ReadField(const Json& json, Vec4& value, const FieldContext&) {
    value = ReadVector<Vec4>(json);
}

void ReadField(const Json& json, Rect& value, const FieldContext&) {
    // Read as a Vec4, so a single number is accepted here too and fills all four parts.
    const Vec4 parts = ReadVector<Vec4>(json);
    value = {parts.x, parts.y, parts.z, parts.w};
}

// Matches exactly, including case. With the names Left and Right, "Right" gives 1 and "right"
// throws. A value that is not a text takes the same path as an unknown name, so both errors list
// the choices. Enumeration fields cast the index straight to their type, so the order of the names
// matters.
size_t ReadName(const Json& json, std::span<const char* const> names) {
    const auto* text = json.If<std::string>();
    const auto name = text ? std::find(names.begin(), names.end(), *text) : names.end();
    if (name == names.end()) ThrowExpected(fmt::format("one of {}", fmt::join(names, ", ")), json);
    return static_cast<size_t>(name - names.begin());
}

}  // namespace Engine
