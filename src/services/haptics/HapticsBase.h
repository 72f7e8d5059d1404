#pragma once

/// A device's way of making a pulse.
class HapticsBase {
public:
    virtual ~HapticsBase() = default;

    virtual bool IsSupported() const = 0;
    virtual void Trigger(int type) = 0;
};
