#pragma once

#include <vector>

#include "engine/scene/loop/Random.h"

namespace TQCore::Utils::ListExtensions {

/// An empty list gives the empty value.
template <class T>
T GetRandom(const std::vector<T>& list) {
    if (list.empty()) return T{};
    return list[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(list.size())))];
}

}  // namespace TQCore::Utils::ListExtensions
