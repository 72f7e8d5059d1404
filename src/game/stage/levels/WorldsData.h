#pragma once

#include <string>
#include <vector>

#include "backend/requests/levels/LevelServer.h"
#include "engine/scene/lifetime/Event.h"

namespace Trackmire {

/// The backend's level catalogue, cut into worlds that each end with a boss level. A level whose scene is not shipped
/// is left out, and an answer without any world changes nothing.
class WorldsData final : public Engine::Tracked, public GameRequests::LevelServer::IDelegate {
public:
    /// One entry for each stage in both lists, in the order of play.
    struct World {
        std::vector<std::string> Scenes;
        std::vector<std::string> ObjectIDs;
    };

    /// Has the cached catalogue, if there is one, when it returns.
    WorldsData();

    void FetchLevels();
    /// Past the end the last worlds repeat. While there is no catalogue the world has no stages.
    World GetWorld(int index) const;

    void GetLevelsSuccess(const TQServer::Server::Response& objHandler) override;
    void GetLevelsFail(const TQServer::Server::ErrorTable& /*error*/) override {}

    Engine::Event<> Updated;

private:
    std::vector<World> m_worlds;
};

}  // namespace Trackmire
