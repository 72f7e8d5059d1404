/*
 * Steps the ScenarioManager singleton through frames and checks which chunks stand in the scene
 * and where. The fixture defines three stage templates whose end point is 30 along z, so expected
 * positions are multiples of 30. Most tests request scenes or a whole scenario and compare the
 * chunks found a frame later; the last one calls ChunkPicker directly and needs no scene.
 */
#include "gameplay_kit/scenario/ScenarioManager.h"

#include "engine/scene/Scenes.h"
#include "gameplay_kit/scenario/Chunk.h"
#include "gameplay_kit/scenario/ChunkPicker.h"
#include "support/EngineTest.h"

namespace TQGameplay {
namespace {

using testing::ElementsAre;

class ScenarioManagerTest : public Testing::EngineTest {
protected:
    ScenarioManagerTest() {
        for (const std::string name : {"A", "B", "Gap"}) {
            Define("Stages/" + name, R"({"components": {"Chunk": {"endPoint": [0, 0, 30]}}})");
        }
    }

    static ScenarioManager& Loader() { return ScenarioManager::Instance(); }

    std::vector<std::string> ChunksNextFrame() {
        Step();
        std::vector<std::string> chunks;
        for (const Chunk* chunk : Engine::Scenes::Get().FindComponents<Chunk>()) {
            chunks.push_back(fmt::format("{} at {:.0f}", chunk->Object().Name(), chunk->Object().Position().z));
        }
        return chunks;
    }
};

TEST_F(ScenarioManagerTest, LaysScenesEndToEndAndCleansByIndex) {
    Loader().GenerateSceneByName(0, "A", {}, {.resetPosition = true});
    Step();
    Loader().GenerateSceneByName(1, "A", {}, {});
    EXPECT_THAT(ChunksNextFrame(), ElementsAre("A at 0", "A at 30"));
    EXPECT_EQ(Loader().CalculateProgress(5), 0);

    Loader().CleanScenario(0, {});
    // With both flags set, B lands at z 30, where the remaining A stands, not at 0 or 60.
    Loader().GenerateSceneByName(2, "B", {}, {.resetPosition = true, .keepSamePos = true});
    EXPECT_THAT(ChunksNextFrame(), ElementsAre("A at 30", "B at 30"));

    bool cleaned = false;
    // The callback has not run when CleanAll returns; it has by the end of the next frame.
    Loader().CleanAll([&] { cleaned = true; });
    EXPECT_FALSE(cleaned);
    EXPECT_THAT(ChunksNextFrame(), ElementsAre());
    EXPECT_TRUE(cleaned);
}

TEST_F(ScenarioManagerTest, ScaledScenariosNeverDrawTheLastNameOfAList) {
    // Level 12 lies past the end of both tables, so the last size, 2, applies. B ends its list, so
    // A is drawn twice, with the in-between chunk separating the picks.
    Loader().SetTables({.InBetweenChunk = "Gap", .ChunksByDifficulty = {{"A", "B"}}, .ScenarioSizes = {1, 2}});
    Loader().Configure(ScenarioManager::Loader::SCALE_DIFFICULTY, nullptr, false);
    Loader().GenerateScenario(12, {}, true);
    EXPECT_THAT(ChunksNextFrame(), ElementsAre("A at 0", "Gap at 30", "A at 60"));
    EXPECT_EQ(Loader().GetScenarioSize(12), 2);
}

TEST_F(ScenarioManagerTest, TheSimpleListRepeatsItsEnd) {
    const ChunkTables tables{.SimpleLevels = {"a", "b", "c", "d", "e"}};
    // Past the fifth name the last `loop` names repeat: 2 gives d, e, d, e, while 5 starts again
    // at a and -1 stays on e.
    for (const auto& [loop, expected] : {std::pair{2, "dededed"}, {5, "deabcde"}, {-1, "deeeeee"}}) {
        std::string picks;
        for (int index = 3; index < 10; ++index) picks += ChunkPicker::Simple(tables, index, loop);
        EXPECT_EQ(picks, expected);
    }
}

}  // namespace
}  // namespace TQGameplay
