/*
 * Implements the neutral device answers and the bookkeeping for the advertising id.
 * `RunAdvertisingIdPlugin` answers at once or stores the callback, and `SetAdvertisingInfo` later
 * delivers the id to those waiting.
 */
#include "core/device/DeviceSettings.h"

namespace TQCore::Utils {

void DeviceSettings::SendRecievedCountryCodeNetworkEvent(const std::string& code) {
    Events::Get().RecievedCountryCodeNetwork.Raise(code);
}

void DeviceSettings::SendRecievedCountryCodeEvent(const std::string& code) {
    Events::Get().RecievedCountryCode.Raise(code);
}

void DeviceSettings::SendIDFAReceivedEvent(bool trackingEnabled) {
    Events::Get().IDFAReceived.Raise(trackingEnabled);
}

std::string_view DeviceSettings::LanguageCodeOf(std::string_view systemLanguage) {
    static constexpr std::pair<std::string_view, std::string_view> CODES[] = {
        {"Arabic", "ar"},
        {"Danish", "da"},
        {"Dutch", "nl"},
        {"French", "fr"},
        {"German", "de"},
        {"Italian", "it"},
        {"Japanese", "ja"},
        {"Korean", "ko"},
        {"Polish", "pl"},
        {"Portuguese", "pt_BR"},
        {"Russian", "ru"},
        {"Spanish", "es"},
        {"Swedish", "sv"},
        {"Turkish", "tr"},
        {"ChineseSimplified", "zh_Hans"},
        {"ChineseTraditional", "zh_Hant"},
    };
    // The match is exact, including case. "English" is not in the table and gets its code from the
    // fallback, as does an unknown language.
    for (const auto& [language, code] : CODES) {
        if (language == systemLanguage) return code;
    }
    return "en_GB";
}

bool DeviceSettings::RunAdvertisingIdPlugin(AdvertisingIdCallback callback) {
    // An empty id stands for one that has not arrived.
    const bool known = !m_advertisingId.empty();
    // Without a callback the call is a mere query. Storing an empty one would make the later
    // delivery throw.
    if (!callback) return known;
    if (known) {
        callback(m_advertisingId, m_isTrackingAllowed);
    } else {
        m_advertisingIdCallbacks.push_back(std::move(callback));
    }
    return known;
}

void DeviceSettings::SetAdvertisingInfo(std::string id, bool isTrackingAllowed) {
    m_advertisingId = std::move(id);
    m_isTrackingAllowed = isTrackingAllowed;
    // The list is emptied before the loop, so a stored callback runs once, and one that calls
    // `RunAdvertisingIdPlugin` again cannot change the vector being walked. The id is set
    // beforehand, so such a call already finds it.
    for (const auto& callback : std::exchange(m_advertisingIdCallbacks, {}))
        callback(m_advertisingId, isTrackingAllowed);
}

const std::vector<DeviceSettings::InstalledKeyboard>& DeviceSettings::GetKeyboards() {
    // Fills the same cache that a derived class may fill with its own list.
    if (!m_keyboards) m_keyboards = std::vector<InstalledKeyboard>{{"en_GB", "English"}};
    return *m_keyboards;
}

void DeviceSettings::RequestProductLocale(const std::string&) {
    SendRecievedCountryCodeEvent("GB");
}

}  // namespace TQCore::Utils
