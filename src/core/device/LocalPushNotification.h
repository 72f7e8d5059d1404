#pragma once

#include <cstdint>
#include <string>

namespace TQCore::Utils {

/// Schedules the settings' reminders when the app loses focus, and cancels them when it is back.
class LocalPushNotification {
public:
    void Initialise() { CancelAllLocalNotifications(); }
    void DoOnApplicationFocus(bool hasFocus);

    /// Returns the notification's id; -1, and nothing is scheduled, for a delay of 0.
    int SendLocalPushNotification(int64_t inMilisecons, const std::string& title, const std::string& messageBody,
                                  const std::string& cancelKey);
    void CancelLocalNotification(const std::string& cancelKey, int cancelID);
    void CancelAllLocalNotifications();
};

}  // namespace TQCore::Utils
