#pragma once

#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace TQGameplay {

using SceneNames = std::vector<std::string>;

/// What a game tells the chunk loader about its chunks. An empty name stands for no chunk.
struct ChunkTables {
    /// Before the first chunk of a generated scenario.
    Engine::Vec3 SCENARIO_START_OFFSET{0};
    /// Both are added to a chunk's end point to place the next one.
    Engine::Vec3 CHUNK_BETWEEN_OFFSET{0};
    Engine::Vec3 CHUNK_START_OFFSET{0};
    /// Added to a scenario's index to seed its picks.
    int RandomSeedFudge = 0;

    std::string StarterChunk;
    std::string FinalChunk;
    std::string InBetweenChunk;
    std::vector<SceneNames> ChunksByDifficulty;
    /// The number of chunks of each scenario; the last entry holds from there on.
    std::vector<int> ScenarioSizes;
    int IncreaseDifficultEveryXLevels = 0;
    /// The chunks of the first scenarios, in place of random ones.
    std::vector<SceneNames> LevelOverride;
    SceneNames SimpleLevels;
};

}  // namespace TQGameplay
