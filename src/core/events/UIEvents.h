#pragma once

#include "engine/scene/lifetime/AppState.h"
#include "engine/scene/lifetime/Event.h"

namespace TQCore::Events {

/// Changes in the user interface.
struct UIEvents : Engine::AppState<UIEvents> {
    /// Raised with the new number whenever a pop-up opens or goes.
    Engine::Event<int> PopUpShown;

    static void SendPopUpShownEvent(int totalActivePopUps) { Get().PopUpShown.Raise(totalActivePopUps); }
};

}  // namespace TQCore::Events
