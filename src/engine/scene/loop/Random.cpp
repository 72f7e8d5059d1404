/*
 * Draws every number from one 64-bit Mersenne Twister, randomly seeded until Seed is called.
 */
#include "engine/scene/loop/Random.h"

#include <random>

#include "engine/scene/lifetime/AppState.h"

namespace Engine::Random {
namespace {

struct Generator : AppState<Generator> {
    std::mt19937_64 bits{std::random_device{}()};
};

// Draws from the enclosing square or cube until a point falls inside, which keeps the density even
// but uses a varying number of draws.
template <class Vector>
Vector InsideUnitBall() {
    Vector point;
    do {
        for (int axis = 0; axis < Vector::length(); ++axis) point[axis] = Range(-1.0f, 1.0f);
    } while (glm::dot(point, point) > 1);
    return point;
}

}  // namespace

void Seed(uint64_t seed) {
    Generator::Get().bits.seed(seed);
}

float Value() {
    // The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24 and rounding never
    // yields 1.
    return static_cast<float>(Generator::Get().bits() >> 40) * 0x1p-24f;
}

float Range(float min, float max) {
    return LerpUnclamped(min, max, Value());
}

int Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, since the distance between two ints can overflow an int.
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Generator::Get().bits() % span));
}

Vec2 InsideUnitCircle() {
    return InsideUnitBall<Vec2>();
}

Vec3 InsideUnitSphere() {
    return InsideUnitBall<Vec3>();
}

}  // namespace Engine::Random
