#pragma once

#include "engine/scene/lifetime/AppState.h"
#include "engine/scene/lifetime/Event.h"

namespace TQGameSettings::GameSettings {

struct GameSettingsEvents : Engine::AppState<GameSettingsEvents> {
    using BasicEvent = Engine::Event<>;

    /// A final answer has brought a document, which may be the one that was current already.
    BasicEvent GameSettingsUpdated;

    static void SendGameSettingsUpdatedEvent() { Get().GameSettingsUpdated.Raise(); }
};

}  // namespace TQGameSettings::GameSettings
