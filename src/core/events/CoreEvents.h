#pragma once

#include "engine/scene/lifetime/AppState.h"
#include "engine/scene/lifetime/Event.h"

namespace TQCore::UI {
class PopUpBase;
}

namespace TQCore::Events {

/// Moments that concern the whole app.
struct CoreEvents : Engine::AppState<CoreEvents> {
    Engine::Event<> SystemBackPressed;
    Engine::Event<UI::PopUpBase&> PopupShown;
    Engine::Event<UI::PopUpBase&> PopupClosed;
    /// High priority is before the saved values are written, low priority after every service has been told.
    Engine::Event<bool> highPriorityOnApplicationPause;
    Engine::Event<bool> lowPriorityOnApplicationPause;
    Engine::Event<> highPriorityOnApplicationQuit;
    Engine::Event<> lowPriorityOnApplicationQuit;
    Engine::Event<> newPlayRecorded;
    Engine::Event<> OnIDFACompleted;
    /// With true once the main scene is there; with false during start-up when there is no splash.
    Engine::Event<bool> OnSplashScreenCompleted;
    Engine::Event<> OnCanvasChanged;

    static void SendSystemBackPressedEvent() { Get().SystemBackPressed.Raise(); }
    static void SendPopupShownEvent(UI::PopUpBase& popUp) { Get().PopupShown.Raise(popUp); }
    static void SendPopupClosedEvent(UI::PopUpBase& popUp) { Get().PopupClosed.Raise(popUp); }
    static void SendHighPriorityOnApplicationPauseEvent(bool pause) {
        Get().highPriorityOnApplicationPause.Raise(pause);
    }
    static void SendLowPriorityOnApplicationPauseEvent(bool pause) { Get().lowPriorityOnApplicationPause.Raise(pause); }
    static void SendHighPriorityOnApplicationQuitEvent() { Get().highPriorityOnApplicationQuit.Raise(); }
    static void SendLowPriorityOnApplicationQuitEvent() { Get().lowPriorityOnApplicationQuit.Raise(); }
    static void SendNewPlayRecordedEvent() { Get().newPlayRecorded.Raise(); }
    static void SendOnIDFACompleted() { Get().OnIDFACompleted.Raise(); }
    static void SendOnSplashScreenCompleted(bool comingFromSplash) {
        Get().OnSplashScreenCompleted.Raise(comingFromSplash);
    }
    static void SendOnCanvasChangedEvent() { Get().OnCanvasChanged.Raise(); }
};

}  // namespace TQCore::Events
