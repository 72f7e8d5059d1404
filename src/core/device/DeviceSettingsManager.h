#pragma once

#include <memory>

#include "core/device/DeviceSettings.h"

namespace TQCore::Utils {

/// Owns the device settings. The device's plugins send their answers to its object's name and its three operations.
class DeviceSettingsManager final : public Engine::Component {
public:
    static constexpr auto OBJECT_NAME = "DeviceSettingsManager";

    static void Describe(Engine::Fields<DeviceSettingsManager>& fields);

    DeviceSettingsManager();

    DeviceSettings& Settings() const { return *m_settings; }

private:
    void OnProductLocaleFetched(const std::string& countryCode);
    void OnIDFAReceived(const std::string& status);
    /// The answer is the id, "~", and whether tracking is allowed.
    void OnAdvertisingIDReceived(const std::string& answer);

    std::unique_ptr<DeviceSettings> m_settings;
};

}  // namespace TQCore::Utils
