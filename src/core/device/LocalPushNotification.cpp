/*
 * Turns changes of the app's focus into device notifications. Losing focus schedules one for each
 * entry in the core settings, with its title and message localised; regaining it cancels them all,
 * so reminders do not pile up from one loss of focus to the next. The device state does the work,
 * and the class holds no data.
 */
#include "core/device/LocalPushNotification.h"

#include "core/facade/Vodevudu.h"
#include "core/facade/access/CoreSettings.h"
#include "core/facade/access/LocalisationAccess.h"
#include "engine/scene/lifetime/AppState.h"
#include "platform/device/Device.h"

namespace TQCore::Utils {

void LocalPushNotification::DoOnApplicationFocus(bool hasFocus) {
    if (hasFocus) return CancelAllLocalNotifications();
    const LocalisationAccess* texts = Vodevudu::Localisation();
    // Focus can be lost before the localisation service has started; then no reminder is
    // scheduled.
    if (!texts) return;
    for (const CoreSettings::PushNotification& info : CoreSettings::Current().pushNotifications) {
        SendLocalPushNotification(info.timeInMilliSeconds, texts->GetLocalisedString(info.title),
                                  texts->GetLocalisedString(info.message), {});
    }
}

int LocalPushNotification::SendLocalPushNotification(int64_t inMilisecons, const std::string& title,
                                                     const std::string& messageBody, const std::string&) {
    if (inMilisecons == 0) return -1;
    // The division keeps whole seconds only: 90500 becomes 90.
    return Engine::State<Platform::Device>().ScheduleNotification(std::chrono::seconds(inMilisecons / 1000), title,
                                                                  messageBody);
}

// The key plays no part here. The id that SendLocalPushNotification returned selects the
// notification.
void LocalPushNotification::CancelLocalNotification(const std::string&, int cancelID) {
    Engine::State<Platform::Device>().CancelNotification(cancelID);
}

void LocalPushNotification::CancelAllLocalNotifications() {
    Engine::State<Platform::Device>().CancelAllNotifications();
}

}  // namespace TQCore::Utils
