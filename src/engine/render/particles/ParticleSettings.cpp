/*
 * Ties the keys of a particle system's data to the members of ParticleSettings, and reads the
 * ranges that its particles draw from. ParticleSystem inherits this list for its own description.
 */
#include "engine/render/particles/ParticleSettings.h"

namespace Engine {

// Goes through the reader of Vec2, with x as min and y as max. The value is set only once that has
// returned, so an exception leaves it as it was. The order of the ends is not checked: [3, 1]
// covers the same numbers as [1, 3].
void ReadField(const Platform::Json& json, FloatRange& value, const FieldContext& context) {
    Vec2 ends(0);
    ReadField(json, ends, context);
    value = {ends.x, ends.y};
}

// The time counts from the start of a round, after the delay. It has to be less than the duration:
// with a duration of 1, a burst at 1 is not reached.
void ParticleSettings::Burst::Describe(Fields<Burst>& fields) {
    fields.Field("time", &Burst::time).Field("count", &Burst::count);
}

void ParticleSettings::Describe(Fields<ParticleSettings>& fields) {
    using S = ParticleSettings;
    // A member that is not listed here keeps its default whatever the data says.
    fields.Field("duration", &S::duration)
        .Field("delay", &S::delay)
        .Field("looping", &S::looping)
        .Field("playOnEnable", &S::playOnEnable)
        .Field("unscaledTime", &S::unscaledTime)
        .Field("worldSpace", &S::worldSpace)
        .Field("upright", &S::upright)
        .Field("inCanvas", &S::inCanvas)
        .Field("maxParticles", &S::maxParticles)
        .Field("rate", &S::rate)
        .Field("burst", &S::burst)
        .Field("bursts", &S::bursts)
        .Field("emitter", &S::emitter)
        .Field("radius", &S::radius)
        .Field("angle", &S::angle)
        .Field("box", &S::box)
        .Field("lifetime", &S::lifetime)
        .Field("speed", &S::speed)
        .Field("size", &S::size)
        .Field("rotation", &S::rotation)
        .Field("spin", &S::spin)
        .Field("velocity", &S::velocity)
        .Field("startColor", &S::startColor)
        .Field("colors", &S::colors)
        .Field("gravity", &S::gravity)
        .Field("drag", &S::drag)
        .Field("swirl", &S::swirl)
        .Field("flutter", &S::flutter)
        .Field("bounce", &S::bounce)
        .Field("floorHeight", &S::floorHeight)
        .Field("sizeOverLife", &S::sizeOverLife)
        .Field("alphaOverLife", &S::alphaOverLife)
        .Field("colorOverLife", &S::colorOverLife)
        .Field("mesh", &S::mesh)
        .Field("picture", &S::picture)
        .Field("aspect", &S::aspect)
        .Field("facing", &S::facing)
        .Field("stretch", &S::stretch)
        .Field("tumble", &S::tumble)
        .Field("additive", &S::additive);
}

}  // namespace Engine
