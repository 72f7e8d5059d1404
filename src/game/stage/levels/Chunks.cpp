/*
 * Fills the inherited tables in the constructor, so that a default-constructed object is complete
 * and LevelManager::Init can hand a temporary to the ScenarioManager.
 */
#include "game/stage/levels/Chunks.h"

namespace Trackmire {

Chunks::Chunks() {
    RandomSeedFudge = 360;
    ChunksByDifficulty.assign(5, {"Template"});
    ScenarioSizes = {3, 3, 3, 3, 3, 4, 4, 4, 4, 4};
    IncreaseDifficultEveryXLevels = 5;
    // QLMR_26 and QLMR_27 each stand twice in this list, so a name does not identify a single
    // position.
    SimpleLevels = {"QLMR_00tut_1",  "QLMR_00tut_2", "QLMR_06", "QLMR_05", "QLMR_00barreltut", "QLMR_07", "QLMR_01",
                    "QLMR_00logtut", "QLMR_03",      "QLMR_26", "QLMR_04", "QLMR_09",          "QLMR_27", "QLMR_11",
                    "QLMR_12",       "QLMR_13",      "QLMR_14", "QLMR_15", "QLMR_16",          "QLMR_17", "QLMR_18",
                    "QLMR_19",       "QLMR_20",      "QLMR_21", "QLMR_22", "QLMR_23",          "QLMR_24", "QLMR_25",
                    "QLMR_26",       "QLMR_27",      "QLMR_28", "QLMR_29", "QLMR_30",          "QLMR_31"};
}

}  // namespace Trackmire
