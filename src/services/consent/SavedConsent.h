#pragma once

#include <cstdint>
#include <string>

namespace TQGDPR::GDPR {

/// What the device remembers under one consent id: a policy version, or the device's own tracking state.
struct SavedConsent {
    static bool Exists(const std::string& consentID);
    /// One that was never saved reads as a refusal at time 0.
    static SavedConsent Load(const std::string& consentID);
    /// Goes to storage at once.
    void Save(const std::string& consentID) const;

    bool agreed = false;
    /// In epoch milliseconds.
    int64_t time = 0;
};

}  // namespace TQGDPR::GDPR
