#include "engine/scene/assets/FieldReaders.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace Engine {
namespace {

using Platform::Json;

constexpr size_t LONGEST_QUOTED_VALUE = 60;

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

template <class Vector>
Vector ReadVector(const Json& json) {
    if (json.Number()) return Vector(ReadFloat(json));
    const auto* parts = json.If<Platform::JsonList>();
    if (!parts || std::ssize(*parts) != Vector::length()) {
        ThrowExpected(fmt::format("a list of {} numbers", Vector::length()), json);
    }
    Vector vector;
    for (int axis = 0; axis < Vector::length(); ++axis) vector[axis] = ReadFloat((*parts)[static_cast<size_t>(axis)]);
    return vector;
}

std::optional<Color> ParseHexColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    const auto part = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{part(24), part(16), part(8), part(0)};
}

Curve::Key ReadKey(const Json& json) {
    const Platform::JsonList& parts = ExpectList(json);
    if (parts.size() < 2 || parts.size() > 4) ThrowExpected("a key of 2 to 4 numbers", json);
    if (parts.size() == 2) return {ReadFloat(parts[0]), ReadFloat(parts[1])};
    return {ReadFloat(parts[0]), ReadFloat(parts[1]), ReadFloat(parts[2]), ReadFloat(parts.back())};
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

void ReadField(const Json& json, Quat& value, const FieldContext&) {
    value = FromEuler(json.Number() ? Vec3(0, ReadFloat(json), 0) : ReadVector<Vec3>(json));
}

void ReadField(const Json& json, Rect& value, const FieldContext&) {
    const Vec4 parts = ReadVector<Vec4>(json);
    value = {parts.x, parts.y, parts.z, parts.w};
}

void ReadField(const Json& json, Color& value, const FieldContext&) {
    const auto& text = Expect<std::string>(json, "a colour");
    std::optional<Color> color = ParseHexColor(text);
    if (!color && !text.starts_with('#')) {
        const auto names = Assets::Get().Document("Colors");
        if (const Json* named = names->Find(text)) color = ParseHexColor(Expect<std::string>(*named, "a colour"));
    }
    if (!color) ThrowExpected("\"#rrggbb\", \"#rrggbbaa\" or a name from Colors.json", json);
    value = *color;
}

void ReadField(const Json& json, Curve& value, const FieldContext&) {
    std::vector<Curve::Key> keys;
    for (const Json& key : ExpectList(json)) keys.push_back(ReadKey(key));
    value = Curve(std::move(keys));
}

SceneObject* ReadReference(const Json& json, const FieldContext& context) {
    if (json.IsNull()) return nullptr;
    const auto& path = Expect<std::string>(json, "the name of an object");
    if (path == "." && context.owner) return context.owner;
    for (SceneObject* scope = context.owner; scope; scope = scope->Parent()) {
        if (SceneObject* found = scope->Find(path)) return found;
        if (scope->Name() == path) return scope;
    }
    throw AssetError(fmt::format("there is no object named \"{}\"", path));
}

size_t ReadName(const Json& json, std::span<const char* const> names) {
    const auto* text = json.If<std::string>();
    const auto name = text ? std::find(names.begin(), names.end(), *text) : names.end();
    if (name == names.end()) ThrowExpected(fmt::format("one of {}", fmt::join(names, ", ")), json);
    return static_cast<size_t>(name - names.begin());
}

}  // namespace Engine
