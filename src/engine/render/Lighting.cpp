/*
 * Describes the lighting fields and derives the sun's direction and the slant of shadows from
 * them.
 */
#include "engine/render/Lighting.h"

namespace Engine {

void Lighting::Describe(Fields<Lighting>& fields) {
    fields.Field("direction", &Lighting::direction)
        .Field("sunColor", &Lighting::sunColor)
        .Field("shadeColor", &Lighting::shadeColor)
        .Field("shadowColor", &Lighting::shadowColor)
        .Field("floorHeight", &Lighting::floorHeight);
}

Vec3 Lighting::ToSun() const {
    constexpr float LOWEST_SINE = 0.2f;
    Vec3 toSun = Normalized(-direction);
    // Bounds the length of shadows: for a level direction of (1, 0, 0), ShadowShift is (5, -1, 0),
    // and it never reaches further than 5 sideways.
    toSun.y = std::max(toSun.y, LOWEST_SINE);
    return glm::normalize(toSun);
}

Vec3 Lighting::ShadowShift() const {
    const Vec3 toSun = ToSun();
    return -toSun / toSun.y;
}

}  // namespace Engine
