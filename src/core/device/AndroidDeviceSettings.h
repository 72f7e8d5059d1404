/*
 * Declares the overrides that replace the base's neutral answers with the device's own; what is
 * not overridden here keeps the base behaviour.
 */
#pragma once

#include "core/device/DeviceSettings.h"

namespace TQCore::Utils {

/// The device settings as `Platform::Device` answers them.
class AndroidDeviceSettings final : public DeviceSettings {
public:
    // This and `TRADITIONAL` are searched for inside the device's tag, while the two codes below
    // are what `GetLanguageCode` returns.
    static constexpr auto CHINESE = "zh";
    static constexpr auto TRADITIONAL = "Hant";
    static constexpr auto TRADITIONAL_CHINESE = "zh_Hant";
    static constexpr auto SIMPLIFIED_CHINESE = "zh_Hans";

    bool RunAdvertisingIdPlugin(AdvertisingIdCallback callback) override;
    const std::vector<InstalledKeyboard>& GetKeyboards() override;
    std::string GetLanguageCode() const override;
    std::string GetRegion() const override;
    void RequestProductLocale(const std::string& productID) override;
    bool HasStoragePermission() const override;
    // The three texts are not used.
    void RequestStoragePermision(const std::string& title, const std::string& body, const std::string& okay) override;
};

}  // namespace TQCore::Utils
