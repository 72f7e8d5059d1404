#pragma once

#include <memory>

#include "engine/scene/lifetime/AppState.h"
#include "engine/scene/lifetime/Event.h"
#include "platform/data/Json.h"

namespace TQServer::Requests {
class Player;
}

namespace TQServer::Events {

struct ServerEvents : Engine::AppState<ServerEvents> {
    using PlayerPtr = std::shared_ptr<Requests::Player>;
    using PlayerEvent = Engine::Event<const PlayerPtr&>;
    using ExtraDataEvent = Engine::Event<const Platform::JsonTable&>;

    /// The backend has created the player. Requests made before were dropped: now is the time to ask again.
    PlayerEvent NewPlayer;
    /// The player was fetched or updated. Null when the answer held none.
    PlayerEvent GotPlayer;
    ExtraDataEvent ExtraData;
    /// The backend refused the install's player, who has been forgotten: the backend is to create another.
    Engine::Event<> PlayerLost;

    static void SendNewPlayerEvent(const PlayerPtr& player) { Get().NewPlayer.Raise(player); }
    static void SendGotPlayerEvent(const PlayerPtr& player) { Get().GotPlayer.Raise(player); }
    static void SendExtraDataEvent(const Platform::JsonTable& extraData) { Get().ExtraData.Raise(extraData); }
    static void SendPlayerLostEvent() { Get().PlayerLost.Raise(); }
};

}  // namespace TQServer::Events
