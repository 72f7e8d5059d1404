#pragma once

#include "services/haptics/HapticsBase.h"

/// Makes every kind of pulse the device's standard key feedback.
class HapticsAndroid final : public HapticsBase {
public:
    /// Devices with less than a gigabyte of memory count as having no haptics.
    bool IsSupported() const override;
    void Trigger(int type) override;
};
