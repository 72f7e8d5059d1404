#pragma once

#include <vector>

#include "engine/Engine.h"

namespace TQGameplay {

/// An asset that gives the difficulty of every chunk of every generated scenario.
struct ScenarioDifficulty {
    enum class Difficulty {
        DIFFICULTY_EASY,
        DIFFICULTY_EASY_MEDIUM,
        DIFFICULTY_MEDIUM,
        DIFFICULTY_MEDIUM_HARD,
        DIFFICULTY_HARD,
    };

    struct LevelDifficulty {
        static void Describe(Engine::Fields<LevelDifficulty>& fields) {
            fields.Field("chunkDifficulties", &LevelDifficulty::m_chunkDifficulties);
        }

        std::vector<Difficulty> m_chunkDifficulties;
    };

    static void Describe(Engine::Fields<ScenarioDifficulty>& fields) {
        fields.Field("Levels", &ScenarioDifficulty::Levels);
    }

    std::vector<LevelDifficulty> Levels;
};

}  // namespace TQGameplay
