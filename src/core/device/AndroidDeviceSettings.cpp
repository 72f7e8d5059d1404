/*
 * Answers the device questions from `Platform::Device`, reshaping its language tags into the codes
 * used by the framework. The advertising id takes a longer way: it is requested here, sent as a
 * text message to the `DeviceSettingsManager` object, and the callback waits in the base class
 * meanwhile.
 */
#include "core/device/AndroidDeviceSettings.h"

#include "core/device/DeviceSettingsManager.h"
#include "engine/scene/Scenes.h"
#include "platform/device/Device.h"
#include "platform/device/LanguageNames.h"

namespace TQCore::Utils {
namespace {

Platform::Device& Device() {
    return Engine::State<Platform::Device>();
}

}  // namespace

bool AndroidDeviceSettings::RunAdvertisingIdPlugin(AdvertisingIdCallback callback) {
    // The base either runs the callback at once or stores it, so the device is asked just when the
    // id is not yet known.
    if (DeviceSettings::RunAdvertisingIdPlugin(std::move(callback))) return true;
    Device().RequestAdvertisingId([](const std::string& id, bool trackingAllowed) {
        // Looked up when the answer arrives, as the object may not exist by then. The message
        // carries one string, so the flag is appended to the id, as in "abc~True".
        Engine::SceneObject* receiver = Engine::Scenes::Get().Find(DeviceSettingsManager::OBJECT_NAME);
        if (receiver) receiver->SendMessage("_OnAdvertisingIDReceived", id + (trackingAllowed ? "~True" : "~False"));
    });
    return false;
}

const std::vector<DeviceSettings::InstalledKeyboard>& AndroidDeviceSettings::GetKeyboards() {
    if (m_keyboards) return *m_keyboards;
    // Created before the loop, so a device that reports no languages also gets a list, an empty
    // one, and is not asked again.
    m_keyboards.emplace();
    for (std::string tag : Device().Facts().keyboardLanguages) {
        // Works on a copy of the tag, turning "pt_BR" into "pt-BR" for the name lookup. Languages
        // without a name are left out.
        std::ranges::replace(tag, '_', '-');
        if (auto name = Platform::NativeLanguageName(tag)) m_keyboards->push_back({tag, std::move(*name)});
    }
    return *m_keyboards;
}

std::string AndroidDeviceSettings::GetLanguageCode() const {
    std::string tag = Device().Facts().languageTag;
    if (tag.find(CHINESE) != std::string::npos) {
        return tag.find(TRADITIONAL) != std::string::npos ? TRADITIONAL_CHINESE : SIMPLIFIED_CHINESE;
    }
    // Keeps the first two parts: "en-GB" becomes "en_GB", and "sr-Latn-RS" becomes "sr_Latn-RS"
    // and is then cut to "sr_Latn". A tag without a dash stays whole.
    if (const size_t dash = tag.find('-'); dash != std::string::npos) tag[dash] = '_';
    return tag.substr(0, tag.find('-'));
}

std::string AndroidDeviceSettings::GetRegion() const {
    return Device().Facts().region;
}

void AndroidDeviceSettings::RequestProductLocale(const std::string&) {
    // The region is at hand, so the event is raised before this returns; subscribe first.
    SendRecievedCountryCodeEvent(GetRegion());
}

bool AndroidDeviceSettings::HasStoragePermission() const {
    return Device().HasPermission(Platform::Permission::ExternalStorageWrite);
}

void AndroidDeviceSettings::RequestStoragePermision(const std::string&, const std::string&, const std::string&) {
    Device().RequestPermission(Platform::Permission::ExternalStorageWrite);
}

}  // namespace TQCore::Utils
