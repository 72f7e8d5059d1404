#include "core/savedata/SaveDataInterface.h"
#include "engine/Engine.h"
#include "game/BucketGameplay.h"
#include "gameplay_kit/BucketGameplaySubmodule.h"

namespace Trackmire {

/// Adds the kit's and the game's buckets to the framework's.
class GameSaveDataInterface final : public TQCore::Interface::SaveDataInterface {
    void CreateProjectBuckets(TQCore::SaveData::SaveDataManager::BucketList& bucketsToAdd) override {
        bucketsToAdd.push_back(std::make_unique<BucketGameplaySubmodule>());
        bucketsToAdd.push_back(std::make_unique<BucketGameplay>());
    }
};

REGISTER_COMPONENT(GameSaveDataInterface);

}  // namespace Trackmire
