/*
 * Measures how loud the app's rendered audio is, after letting a short stretch of it go by
 * unmeasured.
 */
#include "support/Sound.h"

#include <cmath>
#include <numeric>

#include "engine/audio/AudioOutput.h"
#include "engine/scene/lifetime/AppState.h"

namespace Testing {

float Level(std::span<const float> samples) {
    // Samples of 0.5 and -0.5 have an energy of 0.5, and so a level of sqrt(0.5 / 2) = 0.5.
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    return static_cast<float>(std::sqrt(energy / static_cast<double>(samples.size())));
}

float MixLevel() {
    auto& output = Engine::State<Engine::AudioOutput>();
    output.Render(0.03);
    return Level(output.Render(0.05));
}

}  // namespace Testing
