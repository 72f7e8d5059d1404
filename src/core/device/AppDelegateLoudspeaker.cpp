/*
 * Binds each system message name to a small relay method that raises the matching app event.
 * `Describe` is the whole routing table, so a message without a line there reaches no event.
 */
#include "core/device/AppDelegateLoudspeaker.h"

namespace TQCore::Utils {

REGISTER_COMPONENT(AppDelegateLoudspeaker);

void AppDelegateLoudspeaker::Describe(Engine::Fields<AppDelegateLoudspeaker>& fields) {
    using Self = AppDelegateLoudspeaker;
    // Adds the common prefix, so "DidOpenURL" is registered as
    // "_BroadcastUIApplicationDidOpenURL". The short names must match the sender's spelling
    // exactly.
    const auto relay = [&](const std::string& message, auto method) {
        fields.Operation(("_BroadcastUIApplication" + message).c_str(), method);
    };
    relay("DidRegisterForRemoteNotificationsNotification", &Self::RelayText<&Events::RegisteredForRemoteNotifications>);
    // `Relay` raises an event without arguments and `RelayText` one with a text; the choice has to
    // fit the event's type, or the template does not compile.
    relay("DidFailToRegisterForRemoteNotificationsNotification",
          &Self::Relay<&Events::FailedToRegisterForRemoteNotifications>);
    relay("DidReceiveRemoteNotificationNotification", &Self::RelayText<&Events::ReceivedRemoteNotification>);
    relay("DidReceiveLocalNotificationNotification", &Self::Relay<&Events::ReceivedLocalNotification>);
    relay("DidOpenURL", &Self::RelayText<&Events::OpenURL>);
    relay("DidReceiveMemoryWarningNotification", &Self::Relay<&Events::ReceivedMemoryWarning>);
    relay("SignificantTimeChangeNotification", &Self::Relay<&Events::SignificantTimeChange>);
    relay("WillChangeStatusBarFrameNotification", &Self::Relay<&Events::WillChangeStatusBarFrame>);
    relay("WillChangeStatusBarOrientationNotification", &Self::Relay<&Events::WillChangeStatusBarOrientation>);
    relay("DidFinishLaunchingNotification", &Self::Relay<&Events::ApplicationDidFinishLaunching>);
    relay("DidBecomeActiveNotification", &Self::Relay<&Events::ApplicationDidBecomeActive>);
    relay("WillResignActiveNotification", &Self::Relay<&Events::ApplicationWillResignActive>);
    relay("WillTerminateNotification", &Self::Relay<&Events::ApplicationWillTerminate>);
}

void AppDelegateLoudspeaker::SetReadyForMessages() {
    // Raises an event that has no system message of its own in the table above.
    SendReadyToRecieveMessagesEvent();
}

}  // namespace TQCore::Utils
