/*
 * Gives a particle its start, moves it step by step, and works out its size and tint from its age.
 * Emit makes its draws from the system's ParticleRandom in a fixed order, so the same seed and
 * settings give the same particles. Size and Tint divide the age by the lifetime, which therefore
 * has to be above zero; Advance relies on this too when it bounces a particle.
 */
#include "engine/render/particles/Particle.h"

#include <glm/gtc/constants.hpp>

namespace Engine {
namespace {

constexpr float GRAVITY = 9.81f;
// In radians per second, so one sway to and fro takes about a second.
constexpr float FLUTTER_RATE = 6;
/// How fast a particle on the floor stops sliding and spinning.
constexpr float FLOOR_DRAG = 8;
constexpr FloatRange UNIT{0, 1};

Vec2 OnCircle(ParticleRandom& random) {
    const float angle = random.In({0, glm::two_pi<float>()});
    return {std::cos(angle), std::sin(angle)};
}

/// Evenly spread over the directions whose z is at least `lowestZ`.
Vec3 OnCap(ParticleRandom& random, float lowestZ) {
    // The area of a slice of a sphere depends only on its height, so an even z gives an even
    // spread.
    const float z = random.In({lowestZ, 1});
    return {OnCircle(random) * std::sqrt(std::max(1 - z * z, 0.0f)), z};
}

// In the emitter's space. The direction has length one, so the speed drawn later is the real one.
struct Launch {
    Vec3 position;
    Vec3 direction;
};

Launch LaunchFrom(const ParticleSettings& settings, ParticleRandom& random) {
    switch (settings.emitter) {
        case Emitter::Cone: {
            const Vec3 direction = OnCap(random, std::cos(glm::radians(settings.angle)));
            // The root spreads the starts evenly over the disc: a draw of 0.25 gives half the
            // radius, within which lies a quarter of the area.
            const float distance = settings.radius * std::sqrt(random.In(UNIT));
            // The start is moved the way the direction leans, so the paths fan out and do not
            // cross.
            return {{Normalized(Vec2(direction)) * distance, 0}, direction};
        }
        case Emitter::Circle: {
            const Vec2 around = OnCircle(random);
            // A canvas effect spreads in the plane of the picture, any other one level with the
            // ground.
            const Vec3 direction = settings.inCanvas ? Vec3(around, 0) : Vec3(around.x, 0, around.y);
            return {direction * settings.radius, direction};
        }
        case Emitter::Box: {
            const Vec3 within{random.In(UNIT), random.In(UNIT), random.In(UNIT)};
            return {(within - 0.5f) * settings.box, FORWARD};
        }
        default: {
            Vec3 direction = random.Direction();
            // Folding the lower half up keeps the spread even.
            if (settings.emitter == Emitter::Hemisphere) direction.y = std::abs(direction.y);
            // The cube root does for a ball what the square root does for a disc: a draw of 1/8
            // gives half the radius.
            return {direction * settings.radius * std::cbrt(random.In(UNIT)), direction};
        }
    }
}

// A curve without keys changes nothing, and one that dips below zero counts as zero.
float Over(const Curve& curve, float time) {
    return curve.Keys().empty() ? 1 : std::max(curve.Evaluate(time), 0.0f);
}

Color Over(const std::vector<Color>& gradient, float time) {
    if (gradient.empty()) return {};
    // With three colours, a time of 0.75 gives place 1.5: halfway from the second to the third. At
    // time 1 the index is already the last, hence the limit on the one after it.
    const float place = Clamp01(time) * static_cast<float>(gradient.size() - 1);
    const auto index = static_cast<size_t>(place);
    return Lerp(gradient[index], gradient[std::min(index + 1, gradient.size() - 1)], glm::fract(place));
}

}  // namespace

float ParticleRandom::In(FloatRange range) {
    // SplitMix64, whose numbers differ well even between neighbouring seeds.
    uint64_t bits = m_state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    // The top 24 bits are as many as a float holds exactly, so the fraction stays below 1.
    return LerpUnclamped(range.min, range.max, static_cast<float>(bits >> 40) / (1 << 24));
}

Vec3 ParticleRandom::Direction() {
    return OnCap(*this, -1);
}

Particle Particle::Emit(const ParticleSettings& settings, ParticleRandom& random) {
    const Launch launch = LaunchFrom(settings, random);
    Particle particle{.position = launch.position,
                      .velocity = launch.direction * random.In(settings.speed) + settings.velocity,
                      .axis = random.Direction(),
                      .rotation = random.In(settings.rotation),
                      .spin = random.In(settings.spin),
                      .startSize = random.In(settings.size),
                      .lifetime = random.In(settings.lifetime),
                      .color = settings.startColor};
    if (const size_t count = settings.colors.size()) {
        // Rounding can still bring the draw up to the count itself, which the remainder below
        // turns into the first colour.
        const auto choice = static_cast<size_t>(random.In({0, static_cast<float>(count)}));
        particle.color = particle.color * settings.colors[choice % count];
    }
    return particle;
}

void Particle::Advance(const ParticleSettings& settings, Vec3 center, float seconds) {
    age += seconds;
    velocity.y -= GRAVITY * settings.gravity * seconds;
    // The exponential makes the slowing independent of the frame rate: two steps of half the
    // length slow a particle as much as one whole step.
    velocity *= std::exp(-settings.drag * seconds);
    position += velocity * seconds;
    rotation += spin * seconds;

    if (settings.flutter != 0) {
        // The random axis sets both the direction and the phase, so particles do not sway in
        // unison. Only the position is moved; the velocity knows nothing of it.
        const float sway = std::sin(age * FLUTTER_RATE + axis.y * glm::pi<float>());
        position += Vec3(axis.x, 0, axis.z) * (sway * settings.flutter * seconds);
    }
    if (settings.swirl != 0) {
        const Quat turn = AngleAxis(settings.swirl * seconds, settings.inCanvas ? FORWARD : UP);
        position = center + turn * (position - center);
        // The velocity turns along with the position, or the particle would drift off its circle.
        velocity = turn * velocity;
    }
    if (!settings.bounce) return;
    // It rests on its lower edge, not its centre, and so sinks as it shrinks.
    const float lowest = settings.floorHeight + Size(settings) / 2;
    // A particle on its way up is left alone, so that a bounce is not reversed in the next step.
    if (position.y < lowest && velocity.y < 0) {
        const float grip = std::exp(-FLOOR_DRAG * seconds);
        position.y = lowest;
        // A bounce of 0.5 turns a fall at 4 units per second into a rise at 2.
        velocity *= Vec3(grip, -*settings.bounce, grip);
        spin *= grip;
    }
}

float Particle::Size(const ParticleSettings& settings) const {
    return startSize * Over(settings.sizeOverLife, age / lifetime);
}

Color Particle::Tint(const ParticleSettings& settings) const {
    const Color tint = color * Over(settings.colorOverLife, age / lifetime);
    return tint.WithAlpha(tint.a * Over(settings.alphaOverLife, age / lifetime));
}

}  // namespace Engine
