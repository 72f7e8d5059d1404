/*
 * Small stateless helpers for number ranges, integer powers, list order and component lookup.
 */
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Engine.h"

namespace Trackmire {

namespace MathHelper {

// Mapping 5 from 0..10 to 100..200 gives 150. The input range must not be empty, as its width is
// the divisor.
inline float MapFloatUnclamped(float value, float inMin, float inMax, float outMin, float outMax) {
    return (value - inMin) * (outMax - outMin) / (inMax - inMin) + outMin;
}

// Expects outMin to be no greater than outMax.
inline float MapFloatClamped(float value, float inMin, float inMax, float outMin, float outMax) {
    const float mapped = MapFloatUnclamped(value, inMin, inMax, outMin, outMax);
    return mapped < outMin ? outMin : std::min(mapped, outMax);
}

/// Wraps around at 64 bits.
constexpr int64_t LongPower(int64_t base, uint64_t exponent) {
    uint64_t power = 1;
    // Squares the base while halving the exponent: for 3 to the 5th, the odd steps multiply in 3
    // and then 81, giving 243. The work is unsigned because signed overflow is undefined.
    for (auto square = static_cast<uint64_t>(base); exponent > 0; exponent /= 2, square *= square) {
        if (exponent % 2 == 1) power *= square;
    }
    return static_cast<int64_t>(power);
}

}  // namespace MathHelper

namespace ListExtensions {

/// Draws from the shared generator, so a seed makes the order repeatable.
template <class T>
void Shuffle(std::vector<T>& list) {
    // The pick includes i itself, so an element may stay where it is. Lists of none or one draw no
    // number.
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i)
        std::swap(list[Engine::Random::Range(0, i + 1)], list[i]);
}

}  // namespace ListExtensions

namespace SceneObjectExtensions {

template <class T>
T* GetComponentInSelfOrFirstParent(const Engine::SceneObject& object) {
    return object.GetComponentInParent<T>();
}

}  // namespace SceneObjectExtensions

}  // namespace Trackmire
