/*
 * Fetches the level catalogue, cuts it into worlds and hands them out by index. A fetch is made on
 * construction and again for each new player, and its answer arrives in GetLevelsSuccess. That
 * replaces the whole list at once and then raises Updated, so listeners can call GetWorld straight
 * away.
 */
#include "game/stage/levels/WorldsData.h"

#include <ranges>

#include "backend/client/ServerEvents.h"
#include "backend/objects/ResponseObjectHandler.h"
#include "backend/requests/levels/Level.h"
#include "backend/requests/levels/LevelOrder.h"
#include "gameplay_kit/collections/LoopIndex.h"
#include "gameplay_kit/scenario/SceneHelper.h"
#include "platform/diagnostics/Log.h"
#include "settings/Settings.h"
#include "settings/blocks/game/GameplaySettings.h"

namespace Trackmire {

namespace {

/// Stops where the order and the hits disagree.
std::vector<WorldsData::World> CutIntoWorlds(const TQServer::Server::ResponseObjectHandler& catalogue) {
    const auto order = catalogue.GetHelperObject<GameRequests::LevelOrder>();
    if (!order) return {};
    std::vector<WorldsData::World> worlds;
    WorldsData::World world;
    for (const std::string& id : order->orderedLevelIDs | std::views::take(catalogue.GetNumHits())) {
        const auto level = catalogue.GetHit<GameRequests::Level>(id);
        if (!level) break;
        if (TQGameplay::SceneHelper::IsSceneValid(level->clientId)) {
            world.Scenes.push_back(level->clientId);
            world.ObjectIDs.push_back(id);
        } else {
            Platform::Log::Warning("The level catalogue names the unknown stage \"{}\"", level->clientId);
        }
        // Normal, normal, boss, normal gives one world of three stages, and the open end is
        // dropped. A boss whose scene is unknown still closes the world, which then ends with the
        // stage before it; if no stage was collected, no world is made.
        if (level->levelType == "boss" && !world.Scenes.empty()) worlds.push_back(std::exchange(world, {}));
    }
    return worlds;
}

}  // namespace

WorldsData::WorldsData() {
    TQServer::Events::ServerEvents::Get().NewPlayer.Add(this, [this](const auto&) { FetchLevels(); });
    FetchLevels();
}

void WorldsData::FetchLevels() {
    GameRequests::LevelServer(this).GetLevels();
}

// Returns a copy, so a caller's world stays as it is when a later catalogue replaces the list.
WorldsData::World WorldsData::GetWorld(int index) const {
    // Leaves early, so that LoopIndex is not asked to wrap around a count of zero.
    if (m_worlds.empty()) return {};
    const int count = static_cast<int>(m_worlds.size());
    return m_worlds[TQGameplay::LoopIndex(index, count, Settings::Gameplay()->repeatLastXLevels)];
}

void WorldsData::GetLevelsSuccess(const TQServer::Server::Response& objHandler) {
    std::vector<World> worlds = CutIntoWorlds(*objHandler);
    if (worlds.empty()) return Platform::Log::Warning("The level catalogue holds no world, and is ignored");
    m_worlds = std::move(worlds);
    Updated.Raise();
}

}  // namespace Trackmire
