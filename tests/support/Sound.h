#pragma once

#include <span>

namespace Testing {

/// The root mean square of some samples.
float Level(std::span<const float> samples);

/// The level of the next stretch of the app's loopback mix, once the last changes of volume have settled.
float MixLevel();

}  // namespace Testing
