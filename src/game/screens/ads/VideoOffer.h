#pragma once

#include <string>

namespace Trackmire {

/// Whether a rewarded video can start at `location` now. When none can, the info pop-up tells the player why.
bool CheckVideoAvailable(const std::string& location);

}  // namespace Trackmire
