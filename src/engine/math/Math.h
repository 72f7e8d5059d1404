#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed, with y up and z forward. Angles are degrees.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline const Vec3 RIGHT{1, 0, 0};
inline const Vec3 UP{0, 1, 0};
inline const Vec3 FORWARD{0, 0, 1};
inline const Quat NO_ROTATION{1, 0, 0, 0};

/// An sRGB colour with straight alpha, each part from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

/// A rectangle from its lower left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 point) const { return point.x >= x && point.y >= y && point.x < Max().x && point.y < Max().y; }
    bool operator==(const Rect&) const = default;
};

/// NaN gives 0.
inline float Clamp01(float value) {
    return value > 0 ? glm::min(value, 1.0f) : 0.0f;
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
Color LerpUnclamped(const Color& from, const Color& to, float t);
Quat LerpUnclamped(const Quat& from, const Quat& to, float t);

template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Wraps `value` into [0, length).
float Repeat(float value, float length);

/// Halves go to the even neighbour. Like TruncateToInt it saturates, and NaN gives 0.
int RoundToInt(double value);
int TruncateToInt(double value);
int64_t TruncateToLong(double value);

/// A vector too short to have a direction gives zero.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle lies in [0, 360).
Vec3 ToEuler(const Quat& rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation whose forward is `forward`; none for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = UP);
/// Whether two rotations are the same within rounding. The all-zero quaternion equals none.
bool SameRotation(const Quat& a, const Quat& b);

}  // namespace Engine
