#pragma once

#include "engine/scene/lifetime/AppState.h"
#include "engine/scene/lifetime/Event.h"

namespace TQGDPR::GDPR {

/// Whether the player may be tracked. It is told whenever that may have changed.
struct GDPREvents : Engine::AppState<GDPREvents> {
    Engine::Event<bool> GDPRCanTrackEvent;
    /// The same again, two seconds later.
    Engine::Event<bool> DelayedGDPRCanTrackEvent;

    static void SendGDPRCanTrackEvent(bool canTrack) { Get().GDPRCanTrackEvent.Raise(canTrack); }
    static void SendDelayedGDPRCanTrackEvent(bool canTrack) { Get().DelayedGDPRCanTrackEvent.Raise(canTrack); }
};

}  // namespace TQGDPR::GDPR
