#pragma once

#include <array>

namespace Engine {

enum class Easing { Linear, Step, In, Out, InOut, InBack, OutBack, OutBounce, OutElastic };

constexpr auto EnumNames(Easing) {
    return std::array{"linear", "step", "in", "out", "inOut", "inBack", "outBack", "outBounce", "outElastic"};
}

/// Maps 0 to 0 and 1 to 1. `Step` stays at 0 until the very end; the back and elastic ones overshoot on the way.
float Ease(Easing easing, float t);

}  // namespace Engine
