#pragma once

#include <map>

#include "core/scene/MonoSingleton.h"
#include "gameplay_kit/scenario/ChunkTables.h"

namespace TQGameplay {

class Chunk;
struct ScenarioDifficulty;

/// Loads the chunk scenes of a scenario under an index, lays them end to end, and unloads them by that index. Chunks
/// appear in the next frame; every callback runs in that frame too, and may be empty.
class ScenarioManager final : public TQCore::Utils::MonoSingleton<ScenarioManager> {
public:
    enum class Loader { OVERRIDE_DIFFICULTY, LOAD_SIMPLE, SCALE_DIFFICULTY };
    using DifficultyAsset = std::shared_ptr<const TQGameplay::ScenarioDifficulty>;

    static constexpr int ALL_SCENARIOS = -1;
    /// As the looped level buffer: every index past the simple list gets its last entry.
    static constexpr int STAY_ON_LAST = -1;

    static void Describe(Engine::Fields<ScenarioManager>& fields);

    /// Where the next chunk will be placed, and where the latest scenario starts.
    static Engine::Vec3 NextChunkPosition();
    static Engine::Vec3 CurrentChunkPosition();

    void SetTables(ChunkTables tables) { m_tables = std::move(tables); }
    void Configure(Loader loader, DifficultyAsset difficulty, bool assureEveryChunk);
    const DifficultyAsset& ScenarioDifficulty() const { return m_difficultyOverride; }
    int LoppedLevelBuffer() const;

    struct Placement {
        /// Starts again at the origin.
        bool resetPosition = false;
        /// Goes where the last scenario started, which overrules `resetPosition`.
        bool keepSamePos = false;
    };

    /// A scenario of one chunk.
    void GenerateSceneByName(int scenarioIndex, const std::string& sceneName, Engine::Action scenarioLoaded,
                             Placement placement);
    /// A scenario from the tables.
    void GenerateScenario(int scenarioIndex, Engine::Action scenarioLoaded, bool resetPosition);
    void CleanScenario(int index, Engine::Action callback);
    void CleanAll(Engine::Action callback) { CleanScenario(ALL_SCENARIOS, std::move(callback)); }

    void RegisterChunk(Chunk& newChunk);
    /// Both throw for an index without an entry.
    const std::vector<Engine::Handle<Chunk>>& GetChunksForLevel(int levelIndex) const;
    int GetScenarioSize(int index) const { return m_levelSizes.at(index); }
    /// How far up the latest scenario a height is, from 0 to 1; 0 when the scenario does not climb.
    float CalculateProgress(float position) const;

private:
    void BeginScenario(int scenarioIndex, bool resetPosition);
    void LoadChunk(const std::string& sceneName, int index);
    void LoadCountedChunks(const SceneNames& sceneNames, int index);
    /// The index under which a scenario's own chunks are listed.
    int NamesIndex(int scenarioIndex) const;
    void Unload(int index);
    void CallNextFrame(Engine::Action callback);

    ChunkTables m_tables;
    Loader m_loader = Loader::OVERRIDE_DIFFICULTY;
    DifficultyAsset m_difficultyOverride;
    bool m_assureEveryChunk = false;
    int m_loopedLevelbuffer = STAY_ON_LAST;

    Engine::Vec3 m_lastPosition{0};
    Engine::Vec3 m_firsPosition{0};
    std::map<int, SceneNames> m_loadedChunkNames;
    std::map<int, std::vector<Engine::Handle<Chunk>>> m_loadedChunkRoots;
    std::map<int, int> m_levelSizes;
    int m_loadingScenario = 0;
};

}  // namespace TQGameplay
