/*
 * Turns JSON values into rotations, colours, curves and object references, and throws on a value
 * of the wrong shape instead of falling back to a default. The ReadField overloads are chosen by
 * the type of the target, while ReadReference searches the object tree upwards from the context's
 * owner.
 */
#include <fmt/format.h>

#include <charconv>

#include "engine/scene/assets/FieldReaders.h"

// The readers of what only the scene gives a meaning to: turns, colours by name, curves and other objects.
namespace Engine {
namespace {

using Platform::Json;

const std::string& ExpectText(const Json& json, std::string_view what) {
    const auto* text = json.If<std::string>();
    if (!text) ThrowExpected(what, json);
    return *text;
}

float ReadFloat(const Json& json) {
    float number = 0;
    ReadField(json, number, {});
    return number;
}

std::optional<Color> ParseHexColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing must reach the end of the text, so "#12345g" is refused. Eight hex digits just fit
    // 32 bits and cannot overflow.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Without an alpha part the colour is opaque: "#ff8000" gives 0xFF8000, then 0xFF8000FF, which
    // is red 1, green 128/255, blue 0, alpha 1.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    const auto part = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{part(24), part(16), part(8), part(0)};
}

Curve::Key ReadKey(const Json& json) {
    const Platform::JsonList& parts = ExpectList(json);
    if (parts.size() < 2 || parts.size() > 4) ThrowExpected("a key of 2 to 4 numbers", json);
    if (parts.size() == 2) return {ReadFloat(parts[0]), ReadFloat(parts[1])};
    // With three numbers the last is used twice: [0, 1, 2] gives {0, 1, 2, 2}.
    return {ReadFloat(parts[0]), ReadFloat(parts[1]), ReadFloat(parts[2]), ReadFloat(parts.back())};
}

}  // namespace

void ReadField(const Json& json, Quat& value, const FieldContext& context) {
    Vec3 angles{};
    // A lone number is a turn about y alone: 90 is read as the angles (0, 90, 0).
    if (json.Number()) {
        ReadField(json, angles.y, context);
    } else {
        ReadField(json, angles, context);
    }
    value = FromEuler(angles);
}

void ReadField(const Json& json, Color& value, const FieldContext&) {
    const std::string& text = ExpectText(json, "a colour");
    std::optional<Color> color = ParseHexColor(text);
    // A malformed "#" text is not looked up as a name. A named colour must itself be hex, so names
    // cannot refer to other names.
    if (!color && !text.starts_with('#')) {
        const auto names = Assets::Get().Document("Colors");
        if (const Json* named = names->Find(text)) color = ParseHexColor(ExpectText(*named, "a colour"));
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
    const std::string& path = ExpectText(json, "the name of an object");
    if (path == "." && context.owner) return context.owner;
    // The nearest match wins: each scope is asked for the path below it, then for its own name,
    // before its parent gets a turn. Without an owner, any text ends in the error.
    for (SceneObject* scope = context.owner; scope; scope = scope->Parent()) {
        if (SceneObject* found = scope->Find(path)) return found;
        if (scope->Name() == path) return scope;
    }
    throw AssetError(fmt::format("there is no object named \"{}\"", path));
}

}  // namespace Engine
