/*
 * Takes the answers that the device's plugins send as strings and passes them to the device
 * settings, which the constructor creates and this component owns. A country code goes out through
 * a static call as an event, and a tracking status is handed on as it came. An advertising id is
 * split and checked first.
 */
#include "core/device/DeviceSettingsManager.h"

#include "platform/data/Encoding.h"

#include "core/device/AndroidDeviceSettings.h"
#include "platform/diagnostics/Log.h"

namespace TQCore::Utils {

REGISTER_COMPONENT(DeviceSettingsManager);

void DeviceSettingsManager::Describe(Engine::Fields<DeviceSettingsManager>& fields) {
    // The underscore belongs to the registered names, not to the methods, so a sender has to use
    // exactly these strings.
    fields.Operation("_OnProductLocaleFetched", &DeviceSettingsManager::OnProductLocaleFetched)
        .Operation("_OnIDFAReceived", &DeviceSettingsManager::OnIDFAReceived)
        .Operation("_OnAdvertisingIDReceived", &DeviceSettingsManager::OnAdvertisingIDReceived);
}

DeviceSettingsManager::DeviceSettingsManager() : m_settings(std::make_unique<AndroidDeviceSettings>()) {}

void DeviceSettingsManager::OnProductLocaleFetched(const std::string& countryCode) {
    DeviceSettings::SendRecievedCountryCodeEvent(countryCode);
}

void DeviceSettingsManager::OnIDFAReceived(const std::string& status) {
    m_settings->HandleIDFAResponseReceived(status);
}

void DeviceSettingsManager::OnAdvertisingIDReceived(const std::string& answer) {
    const size_t tilde = answer.find('~');
    // The test for npos matters because npos + 1 wraps to 0, and a bare "true" would then pass as
    // a flag. "ab-12~True" gives the id "ab-12" and the flag "true". An answer with no tilde, or
    // with a second one, is dropped and the settings keep what they had.
    const std::string flag = tilde == std::string::npos ? "" : Platform::ToLowerAscii(answer.substr(tilde + 1));
    if (flag != "true" && flag != "false") return Platform::Log::Warning("the device sent a malformed advertising id");
    m_settings->SetAdvertisingInfo(answer.substr(0, tilde), flag == "true");
}

}  // namespace TQCore::Utils
