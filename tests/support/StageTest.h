#pragma once

#include "support/AppTest.h"

namespace Trackmire {
class Gunman;
}

namespace Testing {

/// A stage of the real game, played by pointer. The screens are bare touch areas, so nothing follows a win or a loss
/// unless the test asks the level manager for it.
class StageTest : public AppTest {
protected:
    /// Starts the game on a catalogue of these stages, ready to play the first. A name that ends in "!", and the last
    /// one, is the boss stage of its world.
    void StartStages(const std::vector<std::string>& stages);
    void DefineCatalogue(const std::vector<std::string>& stages);
    void StartStage(const std::string& stage) { StartStages({stage}); }

    /// Writes a stage for the next start. Each piece is a template's name, x, z, a turn, and any further members.
    struct Piece {
        std::string name;
        float x = 0;
        float z = 0;
        float rotation = 0;
        std::string more = {};
    };
    void DefineStage(const std::string& stage, const std::vector<Piece>& pieces);
    void StartStage(const std::vector<Piece>& pieces);

    /// Drags by so many steps; clockwise, seen from above, when positive.
    void Aim(int steps);
    void Fire();
    /// Aims and fires for each entry, and lets what follows play out, until the stage is decided.
    void Play(const std::vector<int>& turns);

    static bool IsWon();
    static bool IsLost();
    /// In the order of the stage's file.
    static std::vector<Trackmire::Gunman*> Gunmen();
    static int LiveEnemies();

    void BeforeFirstScene() override;
};

}  // namespace Testing
