#pragma once

#include "engine/scene/lifetime/AppState.h"
#include "engine/scene/lifetime/Event.h"

namespace TQGameCore::Events {

/// What the framework's level counter reports.
struct GameCoreEvents : Engine::AppState<GameCoreEvents> {
    Engine::Event<> LevelCompleted;

    static void SendLevelCompletedEvent() { Get().LevelCompleted.Raise(); }
};

}  // namespace TQGameCore::Events
