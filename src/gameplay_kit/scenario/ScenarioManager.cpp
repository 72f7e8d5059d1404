/*
 * Builds scenarios by loading chunk scenes additively and keeping a running position for the next
 * one. A generate call records where the scenario starts and requests its scenes; in the next
 * frame each chunk takes m_lastPosition and, through RegisterChunk, moves it on. Scene names and
 * chunk objects are kept in separate maps, which Unload reads when a scenario is cleaned. Let that
 * frame pass before starting another scenario, because chunks register under the index that was
 * begun last.
 */
#include "gameplay_kit/scenario/ScenarioManager.h"

#include "gameplay_kit/scenario/Chunk.h"
#include "gameplay_kit/scenario/ChunkPicker.h"
#include "gameplay_kit/scenario/ScenarioDifficulty.h"
#include "gameplay_kit/scenario/SceneHelper.h"
#include "platform/diagnostics/Log.h"

namespace TQGameplay {

using Engine::Action;
using Engine::Vec3;

REGISTER_COMPONENT(ScenarioManager);

void ScenarioManager::Describe(Engine::Fields<ScenarioManager>& fields) {
    fields.Field("loader", &ScenarioManager::m_loader)
        .Field("difficultyOverride", &ScenarioManager::m_difficultyOverride)
        .Field("assureEveryChunk", &ScenarioManager::m_assureEveryChunk)
        .Field("loopedLevelbuffer", &ScenarioManager::m_loopedLevelbuffer);
}

Vec3 ScenarioManager::NextChunkPosition() {
    return Instance().m_lastPosition;
}

Vec3 ScenarioManager::CurrentChunkPosition() {
    return Instance().m_firsPosition;
}

void ScenarioManager::Configure(Loader loader, DifficultyAsset difficulty, bool assureEveryChunk) {
    m_loader = loader;
    m_difficultyOverride = std::move(difficulty);
    m_assureEveryChunk = assureEveryChunk;
}

int ScenarioManager::LoppedLevelBuffer() const {
    // A buffer of 5 with three simple levels becomes 3, while STAY_ON_LAST stays -1.
    return std::min(static_cast<int>(m_tables.SimpleLevels.size()), m_loopedLevelbuffer);
}

void ScenarioManager::GenerateSceneByName(int scenarioIndex, const std::string& sceneName, Action scenarioLoaded,
                                          Placement placement) {
    // Going back to the last start here lets BeginScenario record the same start again, provided
    // it does not reset the position.
    if (placement.keepSamePos) m_lastPosition = m_firsPosition;
    BeginScenario(scenarioIndex, placement.resetPosition && !placement.keepSamePos);
    LoadChunk(sceneName, scenarioIndex);
    CallNextFrame(std::move(scenarioLoaded));
}

void ScenarioManager::GenerateScenario(int scenarioIndex, Action scenarioLoaded, bool resetPosition) {
    BeginScenario(scenarioIndex, resetPosition);
    // Added after the start was recorded, so CurrentChunkPosition lies before this offset.
    m_lastPosition += m_tables.SCENARIO_START_OFFSET;
    // Only LoadCountedChunks raises this count, so it stays 0 for simple scenarios and for those
    // with given difficulties.
    m_levelSizes[scenarioIndex] = 0;
    LoadChunk(m_tables.StarterChunk, scenarioIndex);

    const int index = NamesIndex(scenarioIndex);
    if (m_loader == Loader::LOAD_SIMPLE) {
        LoadChunk(ChunkPicker::Simple(m_tables, index, LoppedLevelBuffer()), index);
        LoadChunk(m_tables.InBetweenChunk, index);
    } else if (static_cast<size_t>(index) < m_tables.LevelOverride.size()) {
        // Overrides win over both difficulty loaders, but the simple loader never looks at them.
        LoadCountedChunks(m_tables.LevelOverride[static_cast<size_t>(index)], index);
    } else if (m_loader == Loader::SCALE_DIFFICULTY) {
        LoadCountedChunks(ChunkPicker::ByScaledDifficulty(m_tables, index, m_assureEveryChunk), index);
    } else {
        for (const std::string& name : ChunkPicker::ByGivenDifficulty(m_tables, index, m_difficultyOverride.get())) {
            LoadChunk(name, index);
        }
    }

    LoadChunk(m_tables.FinalChunk, index);
    CallNextFrame(std::move(scenarioLoaded));
}

void ScenarioManager::CleanScenario(int index, Action callback) {
    if (index == ALL_SCENARIOS) {
        // Unload leaves both maps as they are, so this loop can walk one of them; they are cleared
        // afterwards.
        for (const auto& loaded : m_loadedChunkNames) Unload(loaded.first);
        m_loadedChunkRoots.clear();
        m_loadedChunkNames.clear();
    } else {
        // Must run before the erasing, since it finds the chunks and scene names in these maps.
        // The scenario's size is kept.
        Unload(index);
        m_loadedChunkRoots.erase(index);
        m_loadedChunkNames.erase(index);
    }
    CallNextFrame(std::move(callback));
}

void ScenarioManager::RegisterChunk(Chunk& newChunk) {
    // A chunk at height 10 with an end point of 20 and offsets of 1 and 2 puts the next one at 33.
    m_lastPosition = newChunk.Object().Position() + newChunk.EndPoint() + m_tables.CHUNK_BETWEEN_OFFSET +
                     m_tables.CHUNK_START_OFFSET;
    m_loadedChunkRoots[m_loadingScenario].emplace_back(&newChunk);
}

const std::vector<Engine::Handle<Chunk>>& ScenarioManager::GetChunksForLevel(int levelIndex) const {
    return m_loadedChunkRoots.at(levelIndex);
}

float ScenarioManager::CalculateProgress(float position) const {
    const float height = m_lastPosition.y - m_firsPosition.y;
    // From 10 to 60, a position of 35 gives 0.5. The result is not clamped: 85 gives 1.5. The top
    // is the next chunk's position, so it rises as chunks register.
    return height == 0 ? 0 : (position - m_firsPosition.y) / height;
}

void ScenarioManager::BeginScenario(int scenarioIndex, bool resetPosition) {
    m_loadingScenario = scenarioIndex;
    // Without a reset the scenario goes on from where the last chunk ended.
    if (resetPosition) m_lastPosition = Vec3(0);
    m_firsPosition = m_lastPosition;
}

void ScenarioManager::LoadChunk(const std::string& sceneName, int index) {
    if (sceneName.empty()) return;
    // The name is listed even if the load fails; a failure is only logged, and the remaining
    // chunks still load.
    m_loadedChunkNames[index].push_back(sceneName);
    if (!SceneHelper::LoadSceneByName(sceneName, Engine::LoadMode::Additive)) {
        Platform::Log::Warning("There is no chunk scene named \"{}\"", sceneName);
    }
}

void ScenarioManager::LoadCountedChunks(const SceneNames& sceneNames, int index) {
    for (const std::string& name : sceneNames) {
        // Puts the in-between chunk before every chunk but the first: A, B and C load as A,
        // between, B, between, C, and the size becomes 3.
        if (m_levelSizes[index]++ > 0) LoadChunk(m_tables.InBetweenChunk, index);
        LoadChunk(name, index);
    }
}

int ScenarioManager::NamesIndex(int scenarioIndex) const {
    if (m_loader != Loader::LOAD_SIMPLE || m_loopedLevelbuffer != STAY_ON_LAST) return scenarioIndex;
    // With three simple levels, scenario 7 is listed under 2. This goes by the current loader and
    // buffer, so changing them between loading and cleaning changes where the names are looked up.
    return std::min(scenarioIndex, static_cast<int>(m_tables.SimpleLevels.size()) - 1);
}

void ScenarioManager::Unload(int index) {
    const auto roots = m_loadedChunkRoots.find(index);
    // With no chunk registered under the index, nothing is unloaded.
    if (roots == m_loadedChunkRoots.end()) return;
    for (const auto& chunk : roots->second) {
        // A chunk may already have been destroyed elsewhere, which leaves its handle empty.
        if (chunk) chunk->HandleCleanChunks();
    }
    const auto names = m_loadedChunkNames.find(NamesIndex(index));
    if (names == m_loadedChunkNames.end()) return;
    for (const std::string& name : names->second) SceneHelper::UnloadScene(name);
}

void ScenarioManager::CallNextFrame(Action callback) {
    // An empty callback starts no routine.
    if (callback) StartRoutine(Engine::After(Engine::NextFrame(), std::move(callback)));
}

}  // namespace TQGameplay
