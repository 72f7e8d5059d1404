#pragma once

#include "engine/scene/lifetime/AppState.h"
#include "engine/scene/lifetime/Event.h"

namespace TQGameCore::Events {

/// What the loading screen reports.
struct TQLoadEvents : Engine::AppState<TQLoadEvents> {
    /// Raised by every check that finds no step pending, so possibly more than once.
    Engine::Event<> LoadScreenClosedEvent;

    static void SendLoadScreenClosedEvent() { Get().LoadScreenClosedEvent.Raise(); }
};

}  // namespace TQGameCore::Events
