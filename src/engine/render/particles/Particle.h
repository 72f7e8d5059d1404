#pragma once

#include <cstdint>

#include "engine/render/particles/ParticleSettings.h"

namespace Engine {

/// Random numbers that belong to one particle system.
class ParticleRandom {
public:
    explicit ParticleRandom(uint64_t seed = 0) : m_state(seed) {}

    float In(FloatRange range);
    Vec3 Direction();

private:
    uint64_t m_state;
};

/// One particle, and the rules by which its system's settings move it and colour it.
struct Particle {
    /// In the emitter's space.
    static Particle Emit(const ParticleSettings& settings, ParticleRandom& random);

    /// It swirls about the upright through `center`.
    void Advance(const ParticleSettings& settings, Vec3 center, float seconds);
    float Size(const ParticleSettings& settings) const;
    Color Tint(const ParticleSettings& settings) const;

    Vec3 position{0};
    Vec3 velocity{0};
    Vec3 axis = UP;  ///< what it tumbles about
    float rotation = 0;
    float spin = 0;
    float startSize = 0;
    float age = 0;
    float lifetime = 0;
    Color color;
};

}  // namespace Engine
