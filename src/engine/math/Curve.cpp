/*
 * Evaluates a keyed curve by finding the two keys around a time and blending them with a cubic
 * Hermite segment.
 */
#include "engine/math/Curve.h"

#include <algorithm>

namespace Engine {

Curve::Curve(std::vector<Key> keys) : m_keys(std::move(keys)) {
    // Keys at the same time keep their order and make a jump; from that time on the last one
    // counts.
    std::ranges::stable_sort(m_keys, {}, &Key::time);
}

Curve Curve::Linear() {
    return Curve({{0, 0}, {1, 1}});
}

Curve Curve::EaseInOut() {
    return Curve({{0, 0, 0.0f, 0.0f}, {1, 1, 0.0f, 0.0f}});
}

float Curve::Evaluate(float time) const {
    if (m_keys.empty()) return 0;
    const auto next = std::ranges::upper_bound(m_keys, time, {}, &Key::time);
    if (next == m_keys.begin()) return m_keys.front().value;
    if (next == m_keys.end()) return m_keys.back().value;

    const Key& from = *(next - 1);
    // Never 0, as `next` is strictly later than `time`.
    const float span = next->time - from.time;
    const float rise = next->value - from.value;
    const float leaving = from.outSlope ? *from.outSlope * span : rise;
    const float arriving = next->inSlope ? *next->inSlope * span : rise;
    const float t = (time - from.time) / span;
    // When both slopes equal `rise`, the higher terms cancel and a straight line remains.
    return from.value + t * (leaving + t * (3 * rise - 2 * leaving - arriving + t * (leaving + arriving - 2 * rise)));
}

}  // namespace Engine
