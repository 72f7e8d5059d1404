/*
 * Supplies the engine's number, vector and rotation helpers, built on glm. Degenerate input mostly
 * gets a defined result: short vectors become zero, and conversions to integers saturate.
 * FromEuler and ToEuler share one order of axes and must be changed together.
 */
#include "engine/math/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

constexpr float SHORTEST_DIRECTION = 1e-5f;

template <class Integer>
Integer Saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    // The largest int64_t rounds up to 2^63 as a double, so the test must include equality;
    // casting that value would overflow.
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Integer>(value);
}

template <class Vector>
Vector NormalizedOrZero(Vector vector) {
    const float length = glm::length(vector);
    return length > SHORTEST_DIRECTION ? vector / length : Vector(0);
}

float WrappedDegrees(float radians) {
    const float degrees = glm::degrees(radians);
    // Rounding noise around zero must not come out as 359.9999.
    return std::abs(degrees) < 1e-4f ? 0 : Repeat(degrees, 360);
}

}  // namespace

Color LerpUnclamped(const Color& from, const Color& to, float t) {
    return {LerpUnclamped(from.r, to.r, t), LerpUnclamped(from.g, to.g, t), LerpUnclamped(from.b, to.b, t),
            LerpUnclamped(from.a, to.a, t)};
}

Quat LerpUnclamped(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, t));
}

float Repeat(float value, float length) {
    // Rounding down makes negative values wrap upwards: -30 in 360 gives 330.
    const float wrapped = value - std::floor(value / length) * length;
    // A tiny negative value can round to `length` itself, and a zero length gives NaN; both become
    // 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

int RoundToInt(double value) {
    return Saturate<int>(std::nearbyint(value));
}

int TruncateToInt(double value) {
    return Saturate<int>(value);
}

int64_t TruncateToLong(double value) {
    return Saturate<int64_t>(value);
}

Vec2 Normalized(Vec2 vector) {
    return NormalizedOrZero(vector);
}

Vec3 Normalized(Vec3 vector) {
    return NormalizedOrZero(vector);
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), Normalized(axis));
}

Quat FromEuler(Vec3 degrees) {
    // The rightmost factor acts first.
    return AngleAxis(degrees.y, UP) * AngleAxis(degrees.x, RIGHT) * AngleAxis(degrees.z, FORWARD);
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 right = axes[0], up = axes[1], forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    // As `level` is never negative, pitch stays within 90 degrees of level. Other input comes back
    // as an equal rotation with different angles: (120, 0, 0) gives (60, 180, 180).
    const float pitch = WrappedDegrees(std::atan2(-forward.y, level));
    // Straight up or down, yaw and roll turn about the same axis: call all of it yaw.
    if (level < 1e-4f) return {pitch, WrappedDegrees(std::atan2(-right.z, right.x)), 0};
    return {pitch, WrappedDegrees(std::atan2(forward.x, forward.z)), WrappedDegrees(std::atan2(right.y, up.y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return NO_ROTATION;
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` was zero or parallel to `forward`. For a steep view the substitute is the up that
    // pitching from FORWARD would give: looking straight up, it points backwards.
    if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.y) > 0.5f ? -FORWARD * z.y : UP, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

bool SameRotation(const Quat& a, const Quat& b) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The limit
    // allows about 0.16 degrees.
    return std::abs(glm::dot(a, b)) > 0.999999f;
}

}  // namespace Engine
