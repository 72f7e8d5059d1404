#pragma once

#include <optional>

namespace TQCore {

/// Reports the player's progress to install attribution.
class AttributionAccess {
public:
    virtual ~AttributionAccess() = default;

    virtual void SendLevelAchievedEvent(int level, std::optional<int> score = {}) = 0;
};

}  // namespace TQCore
