#pragma once

#include <optional>
#include <vector>

namespace Engine {

/// A value over time, through keys joined by cubic segments. It holds its end values outside the keys.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        /// Without a slope the curve leaves or reaches the key along the straight line to its neighbour.
        std::optional<float> inSlope;
        std::optional<float> outSlope;
    };

    /// An empty curve is 0 everywhere.
    Curve() = default;
    explicit Curve(std::vector<Key> keys);

    /// Both run from (0, 0) to (1, 1).
    static Curve Linear();
    static Curve EaseInOut();

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return m_keys; }

private:
    std::vector<Key> m_keys;
};

}  // namespace Engine
