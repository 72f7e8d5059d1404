#pragma once

#include <string>

namespace Trackmire {

/// Display names for computer opponents, handed out in turn from two tables that share one place in line.
namespace RandomAINameManager {

/// A seed above 0 reseeds the shared generator first.
void ShuffleList(int newSeed);
std::string GetRandomName();
std::string GetRandomNameRestricted();

}  // namespace RandomAINameManager

}  // namespace Trackmire
