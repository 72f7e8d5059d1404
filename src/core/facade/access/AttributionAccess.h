#pragma once

#include <optional>
#include <string>

namespace TQCore {

/// Reports the player's progress to install attribution.
class AttributionAccess {
public:
    virtual ~AttributionAccess() = default;

    virtual void SendLevelAchievedEvent(int level, std::optional<float> score = {}) = 0;
    /// The id by which the attribution SDK knows this install; empty while it has none.
    virtual std::string GetAttributionID() const = 0;
};

}  // namespace TQCore
