/*
 * Forwards device queries, local notifications and the IDFA pop-ups to the services held in
 * `m_managers`. Nothing is cached here, so each call asks its service afresh. What the player
 * answered comes from the IDFA manager, while which pop-ups are available is read from the device
 * settings.
 */
#include "core/device/DeviceSettingsManager.h"
#include "core/device/LocalPushNotification.h"
#include "core/device/TQIDFAManager.h"
#include "core/facade/access/CoreAccess.h"

namespace TQCore {

// Without device settings the result is an empty string, so a caller must be ready for a code that
// names no language.
std::string CoreAccess::DeviceGetLanguageCode() const {
    return m_managers.deviceSettings ? m_managers.deviceSettings->Settings().GetLanguageCode() : "";
}

std::string CoreAccess::DeviceGetRegion() const {
    return m_managers.deviceSettings ? m_managers.deviceSettings->Settings().GetRegion() : "";
}

void CoreAccess::CreateLocalPushNotification(int64_t inMilisecons, const std::string& title,
                                             const std::string& messageBody, const std::string& cancelKey) {
    // Without the notification service nothing is scheduled, and the caller is not told.
    if (const auto& notifications = m_managers.localPushNotification)
        notifications->SendLocalPushNotification(inMilisecons, title, messageBody, cancelKey);
}

void CoreAccess::TryShowIDFAPopUp(const Engine::Action& callback) {
    m_managers.idfa->TryShowIDFAPopUp(callback);
}

void CoreAccess::TryShowIDFASoftPopUp(const Engine::Action& callback) {
    m_managers.idfa->TryShowSoftIDFAPopUp(callback);
}

void CoreAccess::TryShowIDFAHardPopUp(const Engine::Action& callback) {
    m_managers.idfa->TryShowHardIDFAPopUp(callback);
}

void CoreAccess::TryShowIDFAUsingTimeBomb(const Engine::Action& callback) {
    m_managers.idfa->TryShowUsingTimeDelay(callback);
}

bool CoreAccess::IsIDFAAnswered() const {
    return m_managers.idfa->IsIDFAAnswered();
}

bool CoreAccess::IsIDFARejected() const {
    return m_managers.idfa->IsIDFARejected();
}

// Answered by the device settings, although the pop-up itself is shown by the IDFA manager.
bool CoreAccess::IsIDFAHardPopUpAvailable() const {
    return m_managers.deviceSettings->Settings().IsHardIDFAAvailable();
}

bool CoreAccess::IsIDFASoftPopUpAvailable() const {
    return m_managers.deviceSettings->Settings().IsSoftIDFAAvailable();
}

}  // namespace TQCore
