#pragma once

#include <cstdint>
#include <random>

namespace Testing {

/// A test's own chance, apart from the game's. A seed gives the same throws with every standard library.
class Dice {
public:
    explicit Dice(uint64_t seed) : m_engine(seed) {}

    size_t Below(size_t limit) { return m_engine() % limit; }
    bool OneIn(size_t count) { return Below(count) == 0; }
    float UpTo(float limit) { return limit * static_cast<float>(Below(10'000)) / 10'000; }
    const auto& Pick(const auto& choices) { return choices[Below(std::size(choices))]; }

private:
    std::mt19937_64 m_engine;
};

}  // namespace Testing
