/*
 * Declares the relay component and the events it raises. The events live in app-wide state rather
 * than in the component, so listeners can subscribe through `Events::Get()` without finding the
 * object.
 */
#pragma once

#include <string>

#include "engine/Engine.h"

namespace TQCore::Utils {

/// Relays the system's messages to the app as events. They are sent to its object's name.
class AppDelegateLoudspeaker final : public Engine::Component {
public:
    static constexpr auto OBJECT_NAME = "AppDelegateLoudspeaker";

    struct Events : Engine::AppState<Events> {
        Engine::Event<const std::string&> RegisteredForRemoteNotifications;  ///< with the token
        Engine::Event<> FailedToRegisterForRemoteNotifications;
        Engine::Event<const std::string&> ReceivedRemoteNotification;  ///< with the payload
        Engine::Event<> ReceivedLocalNotification;
        Engine::Event<const std::string&> OpenURL;
        Engine::Event<> ReceivedMemoryWarning;
        Engine::Event<> SignificantTimeChange;
        Engine::Event<> WillChangeStatusBarFrame;
        Engine::Event<> WillChangeStatusBarOrientation;
        Engine::Event<> ApplicationDidFinishLaunching;
        Engine::Event<> ApplicationDidBecomeActive;
        Engine::Event<> ApplicationWillResignActive;
        Engine::Event<> ApplicationWillTerminate;
        // Raised by `SendReadyToRecieveMessagesEvent`, which is static and so works without an
        // instance of the component.
        Engine::Event<> ApplicationReadyToRecieveMessages;
    };

    static void Describe(Engine::Fields<AppDelegateLoudspeaker>& fields);
    static void SendReadyToRecieveMessagesEvent() { Events::Get().ApplicationReadyToRecieveMessages.Raise(); }

    void SetReadyForMessages();

private:
    // `Event` is a pointer to a member of `Events`, fixed at compile time. Each event thus gets
    // its own method without parameters, which can be bound as an operation.
    template <auto Event>
    void Relay() {
        (Events::Get().*Event).Raise();
    }
    // The same for events that carry a text, which is passed on unchanged.
    template <auto Event>
    void RelayText(const std::string& text) {
        (Events::Get().*Event).Raise(text);
    }
};

}  // namespace TQCore::Utils
