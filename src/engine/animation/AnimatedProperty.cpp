/*
 * Lists the properties that a clip can animate. An entry has a function that reads a value from
 * JSON, one that gets the current value from an object and one that sets it. Values travel as a
 * Vec4 whatever their type, so that one set of signatures fits them all; the Pack overloads define
 * the layout that the setters rely on. Named is the way in from outside.
 */
#include "engine/animation/AnimatedProperty.h"

#include <algorithm>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

using Platform::Json;
using Kind = AnimatedProperty::Kind;

// Fills all four parts with the number; setters of single numbers use x. A bool also lands here,
// as 0 or 1, which is why the switches compare x with 0.
Vec4 Pack(float value) {
    return Vec4(value);
}
Vec4 Pack(Vec2 value) {
    return {value, 0, 0};
}
Vec4 Pack(Vec3 value) {
    return {value, 0};
}
Vec4 Pack(Color value) {
    return {value.r, value.g, value.b, value.a};
}

// T picks both the way the JSON is read and, through Pack, the layout of the result.
template <class T>
Vec4 Read(const Json& json) {
    T value{};
    ReadField(json, value, {});
    return Pack(value);
}

/// On a canvas the third number may be left out.
template <int DefaultZ>
Vec4 ReadVector(const Json& json) {
    // A scale of [2, 3] becomes (2, 3, 1, 0), since a depth of 0 would flatten the object, while a
    // position of [2, 3] becomes (2, 3, 0, 0). Anything but a list of two is read as a Vec3.
    const auto* list = json.If<Platform::JsonList>();
    return list && list->size() == 2 ? Read<Vec2>(json) + Vec4(0, 0, DefaultZ, 0) : Read<Vec3>(json);
}

// For components that cannot sensibly be added on the fly; the error names the object by its path.
template <class T>
T& Required(SceneObject& object) {
    if (T* component = object.GetComponent<T>()) return *component;
    throw AssetError(object.Path() + " lacks the component that a clip animates");
}

// Adds the group if there is none, so even reading the alpha can change the object.
CanvasGroup& GroupOf(SceneObject& object) {
    CanvasGroup* group = object.GetComponent<CanvasGroup>();
    return group ? *group : object.AddComponent<CanvasGroup>();
}

Vec4 GetPosition(SceneObject& object) {
    const auto* rect = object.GetComponent<RectTransform>();
    return rect ? Pack(rect->AnchoredPosition()) : Pack(object.LocalPosition());
}

// Must choose between anchored and local position just as GetPosition does, or a value that was
// read and written back would move the object.
void SetPosition(SceneObject& object, Vec4 value) {
    if (auto* rect = object.GetComponent<RectTransform>()) return rect->SetAnchoredPosition(value);
    object.SetLocalPosition(value);
}

// Writes back the whole position with one number replaced, so that x and y can be animated
// separately. Setting y to 9 at (3, 4, 0) gives (3, 9, 0).
template <int Axis>
AnimatedProperty PositionAlong(std::string_view name) {
    return {name, Read<float>, [](SceneObject& object) { return Pack(GetPosition(object)[Axis]); },
            [](SceneObject& object, Vec4 value) {
                Vec4 position = GetPosition(object);
                position[Axis] = value.x;
                SetPosition(object, position);
            }};
}

/// From -180 to 180, so that a fade from a small negative angle takes the short way.
Vec3 SignedAngles(const SceneObject& object) {
    // An angle of 350 becomes 530, then 170 after the modulo, and finally -10. Exactly 180 comes
    // out as -180.
    return glm::mod(object.LocalEulerAngles() + 180.0f, 360.0f) - 180.0f;
}

// An entry without a kind keeps the default one. "position" and "offset" share their functions and
// differ just in kind. "angle" sets the whole rotation to a turn about the forward axis, so any
// tilt about the other axes is lost, whereas "rotation" sets all three angles. Setters without
// Required or GroupOf work on the object itself and need no particular component.
const AnimatedProperty PROPERTIES[] = {
    {"position", ReadVector<0>, GetPosition, SetPosition},
    {"offset", ReadVector<0>, GetPosition, SetPosition, Kind::Relative},
    PositionAlong<0>("x"),
    PositionAlong<1>("y"),
    PositionAlong<2>("z"),
    {"rotation", Read<Vec3>, [](SceneObject& object) { return Pack(SignedAngles(object)); },
     [](SceneObject& object, Vec4 value) { object.SetLocalEulerAngles(value); }},
    {"angle", Read<float>, [](SceneObject& object) { return Pack(SignedAngles(object).z); },
     [](SceneObject& object, Vec4 value) { object.SetLocalRotation(AngleAxis(value.x, FORWARD)); }},
    {"scale", ReadVector<1>, [](SceneObject& object) { return Pack(object.LocalScale()); },
     [](SceneObject& object, Vec4 value) { object.SetLocalScale(value); }},
    {"size", Read<Vec2>, [](SceneObject& object) { return Pack(Required<RectTransform>(object).SizeDelta()); },
     [](SceneObject& object, Vec4 value) { Required<RectTransform>(object).SetSizeDelta(value); }},
    {"color", Read<Color>, [](SceneObject& object) { return Pack(Required<Graphic>(object).GetColor()); },
     [](SceneObject& object, Vec4 value) {
         // Reverses Pack for colours: r, g, b and a of a Vec4 are its x, y, z and w.
         Required<Graphic>(object).SetColor({value.r, value.g, value.b, value.a});
     }},
    {"alpha", Read<float>, [](SceneObject& object) { return Pack(GroupOf(object).Alpha()); },
     [](SceneObject& object, Vec4 value) { GroupOf(object).SetAlpha(value.x); }},
    {"fill", Read<float>, [](SceneObject& object) { return Pack(Required<Image>(object).FillAmount()); },
     [](SceneObject& object, Vec4 value) { Required<Image>(object).SetFillAmount(value.x); }},
    {"active", Read<bool>, [](SceneObject& object) { return Pack(object.IsActiveSelf()); },
     [](SceneObject& object, Vec4 value) { object.SetActive(value.x != 0); }, Kind::Switch},
    {"interactable", Read<bool>, [](SceneObject& object) { return Pack(GroupOf(object).IsInteractable()); },
     [](SceneObject& object, Vec4 value) { GroupOf(object).SetInteractable(value.x != 0); }, Kind::Switch},
};

}  // namespace

// The reference points into the constant table, so callers may keep it. An unknown name is
// reported as an error in the asset.
const AnimatedProperty& AnimatedProperty::Named(std::string_view name) {
    const auto* property = std::ranges::find(PROPERTIES, name, &AnimatedProperty::name);
    if (property == std::end(PROPERTIES)) throw AssetError(std::string(name) + ": no such property");
    return *property;
}

}  // namespace Engine
