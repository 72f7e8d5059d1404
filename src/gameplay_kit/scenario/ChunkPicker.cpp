/*
 * Turns a scenario index into chunk names in three ways: from a plain list, by difficulties drawn
 * around a rising base, or by difficulties given in an asset. The two random ways seed the shared
 * generator from the index before they pick names, and look up a pool of names by difficulty.
 * Lookups go through Nearest, so an index outside a table takes its closest entry.
 */
#include "gameplay_kit/scenario/ChunkPicker.h"

#include <algorithm>

#include "gameplay_kit/collections/LoopIndex.h"
#include "gameplay_kit/scenario/ScenarioDifficulty.h"

namespace TQGameplay::ChunkPicker {
namespace {

namespace Random = Engine::Random;

template <class T>
int Count(const std::vector<T>& list) {
    return static_cast<int>(list.size());
}

/// The entry nearest to `index`, or an empty one.
template <class T>
T Nearest(const std::vector<T>& list, int index) {
    // With three entries, 7 gives the last and -1 the first.
    return list.empty() ? T{} : list[static_cast<size_t>(std::clamp(index, 0, Count(list) - 1))];
}

void Reseed(const ChunkTables& tables, int scenarioIndex) {
    // Added in 64 bits, so that a large index plus the fudge cannot overflow an int.
    Random::Seed(static_cast<uint64_t>(int64_t{scenarioIndex} + tables.RandomSeedFudge));
}

std::vector<int> DrawDifficulties(const ChunkTables& tables, int scenarioIndex) {
    // A pace of 0 keeps the base at 0 instead of dividing by it.
    const int pace = tables.IncreaseDifficultEveryXLevels;
    const int base = pace == 0 ? 0 : scenarioIndex / pace;
    // A negative size is raised to 0, since as a size_t it would ask for a huge vector.
    std::vector<int> difficulties(static_cast<size_t>(std::max(Nearest(tables.ScenarioSizes, scenarioIndex), 0)));
    // The upper bound is excluded, so the draw is base - 2, base - 1 or base. With a pace of 5,
    // index 12 has base 2 and draws 0 to 2; index 7 has base 1, and its -1 becomes 0.
    for (int& difficulty : difficulties) difficulty = std::max(Random::Range(base - 2, base + 1), 0);
    for (int k = Count(difficulties); k >= 2; --k) std::swap(difficulties[k - 1], difficulties[Random::Range(0, k)]);
    return difficulties;
}

}  // namespace

std::string Simple(const ChunkTables& tables, int scenarioIndex, int loopLength) {
    return Nearest(tables.SimpleLevels, LoopIndex(scenarioIndex, Count(tables.SimpleLevels), loopLength));
}

SceneNames ByScaledDifficulty(const ChunkTables& tables, int scenarioIndex, bool discardFirstDraw) {
    const std::vector<int> difficulties = DrawDifficulties(tables, scenarioIndex);
    Reseed(tables, scenarioIndex);
    // The result is dropped on purpose: the draw only moves the generator on, which shifts the
    // picks that follow.
    if (discardFirstDraw) Random::Range(0, Count(difficulties));
    SceneNames picks;
    for (const int difficulty : difficulties) {
        const SceneNames pool = Nearest(tables.ChunksByDifficulty, difficulty);
        picks.push_back(Nearest(pool, Random::Range(0, Count(pool) - 1)));
    }
    return picks;
}

SceneNames ByGivenDifficulty(const ChunkTables& tables, int scenarioIndex, const ScenarioDifficulty* difficulty) {
    // Happens even without an asset, so the shared generator is reset either way.
    Reseed(tables, scenarioIndex);
    if (!difficulty) return {};
    SceneNames picks;
    for (const auto chunkDifficulty : Nearest(difficulty->Levels, scenarioIndex).m_chunkDifficulties) {
        const SceneNames pool = Nearest(tables.ChunksByDifficulty, static_cast<int>(chunkDifficulty));
        picks.push_back(Nearest(pool, Random::Range(0, Count(pool))));
    }
    return picks;
}

}  // namespace TQGameplay::ChunkPicker
