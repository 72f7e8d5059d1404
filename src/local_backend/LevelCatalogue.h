#pragma once

#include <vector>

#include "local_backend/GameData.h"
#include "local_backend/Store.h"

namespace LocalBackend {

/// assets/Backend/Levels.json as the records that the game reads.
struct LevelCatalogue {
    /// Throws Platform::JsonError when the file is not a list of {"scene": name, "boss": optional flag}.
    static LevelCatalogue Read(const GameData& data);

    std::vector<Record> levels;
    Record order;
};

}  // namespace LocalBackend
