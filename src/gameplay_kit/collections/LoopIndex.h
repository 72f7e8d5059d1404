#pragma once

#include <algorithm>

namespace TQGameplay {

/// The place of `index` in a list of `count` entries, one at least, whose last `repeatLast` entries repeat for ever.
/// It steps back by `repeatLast`, or by 1 if that is less, until it is within the list, and stops at the first entry.
constexpr int LoopIndex(int index, int count, int repeatLast) {
    const int step = std::max(repeatLast, 1);
    return std::max(index < count ? index : count - step + (index - count) % step, 0);
}

}  // namespace TQGameplay
