#pragma once

#include "engine/math/Math.h"
#include "engine/scene/assets/Fields.h"

namespace Engine {

/// The light that a camera sees its scene in: one sun, and shadows that fall on one level floor.
struct Lighting {
    static void Describe(Fields<Lighting>& fields);

    /// A unit vector that stays above the horizon.
    Vec3 ToSun() const;
    /// From a point one unit above the floor to its shadow.
    Vec3 ShadowShift() const;
    /// The height that shadows are drawn at: a little above the floor, to lie on its markings too.
    float ShadowFloor() const { return floorHeight + SHADOW_LIFT; }

    static constexpr float SHADOW_LIFT = 0.025f;

    /// The way the sunlight travels. A surface that faces up shows its colour times `sunColor`.
    Vec3 direction{0.55f, -1, 0.35f};
    Color sunColor;
    /// What a surface that faces away from the sun is multiplied by.
    Color shadeColor{0.56f, 0.58f, 0.74f};
    /// Laid over the floor; an alpha of 0 turns shadows off.
    Color shadowColor{0.10f, 0.10f, 0.30f, 0.24f};
    float floorHeight = 0;

    bool operator==(const Lighting&) const = default;
};

}  // namespace Engine
