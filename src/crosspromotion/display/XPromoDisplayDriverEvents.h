#pragma once

#include "engine/scene/lifetime/AppState.h"
#include "engine/scene/lifetime/Event.h"

namespace TQXPromo::Events {

/// From the controls and timers of a promotion ad to the one stage that is showing.
struct XPromoDisplayDriverEvents : Engine::AppState<XPromoDisplayDriverEvents> {
    Engine::Event<> OnSkipButtonPressedEvent;
    Engine::Event<> OnDurationTimerEndedEvent;
    Engine::Event<> OnExitButtonPressedEvent;
    /// With the new state of the sound.
    Engine::Event<bool> OnAudioButtonClickedEvent;
    /// The player is back from a store or privacy link.
    Engine::Event<> OnDestroyedOrlindeURLEvent;

    static void SendSkipButtonPressedEvent() { Get().OnSkipButtonPressedEvent.Raise(); }
    static void SendDurationTimerEndedEvent() { Get().OnDurationTimerEndedEvent.Raise(); }
    static void SendExitButtonPressedEvent() { Get().OnExitButtonPressedEvent.Raise(); }
    static void SendOnAudioButtonClickedEvent(bool audioEnabled) {
        Get().OnAudioButtonClickedEvent.Raise(audioEnabled);
    }
    static void SendOnDestroyedOrlindeURLEvent() { Get().OnDestroyedOrlindeURLEvent.Raise(); }
};

}  // namespace TQXPromo::Events
