#pragma once

#include <string>

namespace Trackmire {

struct BossNames {
    /// The same name for a world every time. Also seeds the app's random generator with `world`.
    static std::string GetNameForWorld(int world);
};

}  // namespace Trackmire
