/*
 * Computes easing curves from closed formulas, with the Out forms of In and InBack made by
 * mirroring them.
 */
#include "engine/math/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

// Dips to about -0.1 near t = 0.42 before it rises to 1.
float InBack(float t) {
    constexpr float OVERSHOOT = 1.7f;
    return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
}

/// A fall and three ever lower hops, each a parabola.
float OutBounce(float t) {
    const float x = t * 2.75f;
    const auto hop = [x](float middle, float halfWidth) {
        return 1 + (x - middle) * (x - middle) - halfWidth * halfWidth;
    };
    // Each hop touches 1 where the next begins, at x = 1, 2 and 2.5, so the lowest parabola is the
    // current one.
    return std::min({hop(0, 1), hop(1.5f, 0.5f), hop(2.25f, 0.25f), hop(2.625f, 0.125f)});
}

}  // namespace

float Ease(Easing easing, float t) {
    if (t <= 0) return 0;
    // Makes the end exact: the elastic formula would give about 1.0005 there. It peaks early, near
    // 1.35 at t = 0.15.
    if (t >= 1) return 1;
    switch (easing) {
        case Easing::Linear: break;
        case Easing::Step: return 0;
        case Easing::In: return t * t * t;
        case Easing::Out: return 1 - Ease(Easing::In, 1 - t);
        case Easing::InOut: return t * t * (3 - 2 * t);
        case Easing::InBack: return InBack(t);
        case Easing::OutBack: return 1 - InBack(1 - t);
        case Easing::OutBounce: return OutBounce(t);
        case Easing::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * std::numbers::pi_v<float> * 20 / 3);
    }
    return t;
}

}  // namespace Engine
