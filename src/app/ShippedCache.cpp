#include "app/ShippedCache.h"

#include "backend/client/storage/DiskCache.h"
#include "engine/scene/assets/Assets.h"
#include "local_backend/LevelCatalogue.h"

void DefineShippedCache(const std::vector<std::filesystem::path>& assetFolders) {
    const auto catalogue = LocalBackend::LevelCatalogue::Read(LocalBackend::GameData(assetFolders));
    // Dated to the start of time, the records give way to whatever a backend sends.
    Platform::JsonTable records{{catalogue.order.id, catalogue.order.Document(0, 0)}};
    for (const LocalBackend::Record& level : catalogue.levels) records.Set(level.id, level.Document(0, 0));
    Engine::Assets::Get().Define(TQServer::Server::DiskCache::SHIPPED_DOCUMENT,
                                 Platform::JsonTable{{"cached_objects", std::move(records)}});
}
