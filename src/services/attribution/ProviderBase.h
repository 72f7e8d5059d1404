#pragma once

#include <optional>

namespace TQAttribution::Attribution {

/// One attribution service.
class ProviderBase {
public:
    virtual ~ProviderBase() = default;

    virtual void Initialise() = 0;
    virtual void DoOnApplicationPause(bool /*paused*/) {}
    virtual void SendLevelAchievedEvent(int /*level*/, std::optional<float> /*score*/) {}
};

}  // namespace TQAttribution::Attribution
