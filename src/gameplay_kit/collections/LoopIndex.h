#pragma once

#include <algorithm>
#include <optional>
#include <vector>

namespace TQGameplay {

/// The place of `index` in a list of `count` entries, one at least, whose last `repeatLast` entries repeat for ever.
/// It steps back by `repeatLast`, or by 1 if that is less, until it is within the list, and stops at the first entry.
constexpr int LoopIndex(int index, int count, int repeatLast) {
    const int step = std::max(repeatLast, 1);
    return std::max(index < count ? index : count - step + (index - count) % step, 0);
}

/// The entry at that place; none for an empty list.
template <class T>
std::optional<T> LoopEntry(const std::vector<T>& list, int index, int repeatLast) {
    if (list.empty()) return std::nullopt;
    return list[static_cast<size_t>(LoopIndex(index, static_cast<int>(list.size()), repeatLast))];
}

}  // namespace TQGameplay
