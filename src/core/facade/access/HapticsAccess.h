#pragma once

#include <functional>

#include "core/facade/access/HapticType.h"

namespace TQCore {

/// Short vibrations. They are dropped while the player's switch is off, or when the device has none.
class HapticsAccess {
public:
    using HapticType = TQHaptics::Haptics::HapticType;

    virtual ~HapticsAccess() = default;

    virtual void Trigger(HapticType hapticType) = 0;
    /// After each pulse it waits a random part of `timeBetweenHapticsBurst` seconds.
    virtual void TriggerBurst(int hapticBurstAmount = 15, float timeBetweenHapticsBurst = 0.1f,
                              HapticType hapticType = HapticType::MEDIUM, bool useRealTime = false,
                              std::function<void()> onComplete = {}) = 0;

    virtual bool GetSupported() const = 0;
    virtual bool GetEnabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
};

}  // namespace TQCore
