#pragma once

#include <optional>
#include <vector>

#include "engine/math/Curve.h"
#include "engine/render/Picture.h"
#include "engine/render/mesh/Mesh.h"

namespace Engine {

/// Each particle draws a number from it. Written as [min, max], or as one number.
struct FloatRange {
    float min = 0;
    float max = 0;
};

void ReadField(const Platform::Json& json, FloatRange& value, const FieldContext& context);

/// Where particles start and which way they go, in the object's space: outwards from a ball or its upper half, within
/// `angle` of forward, outwards from a level circle, or forward from anywhere in a box.
enum class Emitter { Sphere, Hemisphere, Cone, Circle, Box };

constexpr auto EnumNames(Emitter) {
    return std::array{"Sphere", "Hemisphere", "Cone", "Circle", "Box"};
}

/// How a particle is turned: as it likes (a picture then faces the camera), along its way, or level with the floor.
enum class Facing { Free, Velocity, Floor };

constexpr auto EnumNames(Facing) {
    return std::array{"Free", "Velocity", "Floor"};
}

/// The data of a particle system. docs/drawing.md describes each field.
struct ParticleSettings {
    struct Burst {
        static void Describe(Fields<Burst>& fields);

        float time = 0;
        int32_t count = 0;
    };

    static void Describe(Fields<ParticleSettings>& fields);

    float duration = 1;
    float delay = 0;
    bool looping = false;
    bool playOnEnable = true;
    bool unscaledTime = false;
    bool worldSpace = true;
    bool upright = false;
    bool inCanvas = false;
    int32_t maxParticles = 500;

    float rate = 0;
    int32_t burst = 0;
    std::vector<Burst> bursts;
    Emitter emitter = Emitter::Sphere;
    float radius = 0;
    float angle = 25;
    Vec3 box{1};

    FloatRange lifetime{1, 1};
    FloatRange speed{3, 3};
    FloatRange size{0.2f, 0.2f};
    FloatRange rotation;
    FloatRange spin;
    Vec3 velocity{0};
    Color startColor;
    std::vector<Color> colors;

    float gravity = 0;
    float drag = 0;
    float swirl = 0;
    float flutter = 0;
    std::optional<float> bounce;
    float floorHeight = 0;
    Curve sizeOverLife;
    Curve alphaOverLife;
    std::vector<Color> colorOverLife;

    std::optional<Mesh> mesh;
    Picture picture;
    Vec2 aspect{1};
    Facing facing = Facing::Free;
    float stretch = 0;
    bool tumble = false;
    bool additive = false;
};

}  // namespace Engine
