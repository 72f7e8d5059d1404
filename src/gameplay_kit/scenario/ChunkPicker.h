#pragma once

#include "gameplay_kit/scenario/ChunkTables.h"

namespace TQGameplay {

struct ScenarioDifficulty;

/// The ways to choose a scenario's chunks from the tables. The random ones reseed the shared generator. A table with
/// nothing to offer gives an empty name.
namespace ChunkPicker {

/// Past the end of the list the last `loopLength` entries repeat; at least the last one.
std::string Simple(const ChunkTables& tables, int scenarioIndex, int loopLength);

/// Harder with the index. The last name of a list of two or more is never drawn.
SceneNames ByScaledDifficulty(const ChunkTables& tables, int scenarioIndex, bool discardFirstDraw);

/// None without `difficulty`.
SceneNames ByGivenDifficulty(const ChunkTables& tables, int scenarioIndex, const ScenarioDifficulty* difficulty);

}  // namespace ChunkPicker
}  // namespace TQGameplay
