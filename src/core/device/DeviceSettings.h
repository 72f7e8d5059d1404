#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace TQCore::Utils {

/// What the framework knows of the device. This base gives neutral answers.
class DeviceSettings {
public:
    using AdvertisingIdCallback = std::function<void(const std::string& id, bool isTrackingAllowed)>;

    struct InstalledKeyboard {
        std::string languageID;
        std::string languageDisplayName;

        bool operator==(const InstalledKeyboard&) const = default;
    };

    struct Events : Engine::AppState<Events> {
        Engine::Event<const std::string&> RecievedCountryCodeNetwork;
        Engine::Event<const std::string&> RecievedCountryCode;
        Engine::Event<bool> IDFAReceived;
    };
    static void SendRecievedCountryCodeNetworkEvent(const std::string& code);
    static void SendRecievedCountryCodeEvent(const std::string& code);
    static void SendIDFAReceivedEvent(bool trackingEnabled);

    static constexpr std::array SUPPORTED_LANGUAGES{
        "en",    "en-GB", "ja-JP", "it", "it-IT",  "pt",     "pt-BR",   "ru-RU", "es", "es-ES", "fr", "fr-FR", "de",
        "de-DE", "ko-KR", "tr-TR", "ar", "zh-chs", "zh-cht", "zh-Hant", "nl",    "an", "da",    "pl", "sv"};

    /// The code of a language that is given by its English name, such as "Danish" or "ChineseSimplified".
    static std::string_view LanguageCodeOf(std::string_view systemLanguage);

    virtual ~DeviceSettings() = default;

    /// True when the id was known, and `callback` has run inside the call; otherwise it runs once the id arrives.
    virtual bool RunAdvertisingIdPlugin(AdvertisingIdCallback callback);
    void SetAdvertisingInfo(std::string id, bool isTrackingAllowed);

    /// Made by the first call, and kept.
    virtual const std::vector<InstalledKeyboard>& GetKeyboards();
    virtual std::string GetLanguageCode() const { return "en_GB"; }
    virtual std::string GetRegion() const { return ""; }
    /// Answered through `RecievedCountryCode`.
    virtual void RequestProductLocale(const std::string& productID);
    virtual void RequestCountryCodeFromNetwork() {}

    virtual bool HasStoragePermission() const { return false; }
    virtual void RequestStoragePermision(const std::string& /*title*/, const std::string& /*body*/,
                                         const std::string& /*okay*/) {}

    virtual void RequestIDFA() {}
    virtual void SetAdvertiserTrackingEnabled(bool /*enabled*/) {}
    virtual void HandleIDFAResponseReceived(const std::string& /*status*/) {}
    virtual bool IsHardIDFAAvailable() const { return false; }
    virtual bool IsSoftIDFAAvailable() const { return false; }

    virtual float OSVersionNumberAsFloat() const { return 0; }
    virtual std::string ShortOSVersionNumber() const { return ""; }

protected:
    std::optional<std::vector<InstalledKeyboard>> m_keyboards;

private:
    std::string m_advertisingId;
    bool m_isTrackingAllowed = false;
    std::vector<AdvertisingIdCallback> m_advertisingIdCallbacks;
};

}  // namespace TQCore::Utils
