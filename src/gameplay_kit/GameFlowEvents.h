#pragma once

#include "engine/scene/lifetime/AppState.h"
#include "engine/scene/lifetime/Event.h"

namespace TQGameplay {

/// What the kit needs to hear of the game above it. The game raises these.
struct GameFlowEvents : Engine::AppState<GameFlowEvents> {
    /// The player has left the start screen.
    Engine::Event<> GameStarted;
};

}  // namespace TQGameplay
