#pragma once

#include <cstdint>

#include "engine/math/Math.h"

/// The app's one random generator. The same seed gives the same numbers on every machine.
namespace Engine::Random {

void Seed(uint64_t seed);

/// From 0 up to, not including, 1.
float Value();
float Range(float min, float max);
/// From `min` up to, not including, `max`; `min` when the range is empty.
int Range(int min, int max);
Vec2 InsideUnitCircle();
Vec3 InsideUnitSphere();

}  // namespace Engine::Random
