/*
 * Builds stages as JSON, starts the game on them, and plays them by drags and taps. DefineStage
 * registers a stage for later starts; StartStages lists stages in a catalogue, runs to the main
 * scene and switches the game into play. Aim and Fire then send pointer input from the middle of
 * the screen, and StageOutcome tells whether the stage is won or lost.
 */
#include "support/StageTest.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/loop/Screen.h"
#include "game/GameManager.h"
#include "game/screens/stack/GameScreenManager.h"
#include "game/stage/GameplayEvents.h"
#include "game/stage/gunmen/Gunman.h"
#include "game/stage/gunmen/StageOutcome.h"
#include "game/stage/levels/LevelManager.h"
#include "settings/Settings.h"
#include "settings/blocks/game/GameplaySettings.h"

using namespace Trackmire;

namespace Testing {

using Engine::Screen;

void StageTest::BeforeFirstScene() {
    using enum GameScreenManager::ScreenID;
    for (const auto screen : {START_SCREEN, GAMEPLAY_SCREEN, LEVEL_COMPLETE, GAME_OVER}) {
        Define(GameScreenManager::GetScreenName(screen),
               R"({"components": {"UI.Screen": {}, "Image": {"color": "clear"}, "TouchArea": {}}})");
    }
}

void StageTest::DefineCatalogue(const std::vector<std::string>& stages) {
    Platform::JsonList levels;
    for (const std::string& stage : stages) {
        // Addresses are compared, not names, so a name listed twice is not made a boss at its
        // earlier place. {"A", "B!", "C"} makes B and C bosses.
        const bool boss = stage.ends_with('!') || &stage == &stages.back();
        levels.emplace_back(Platform::JsonTable{{"scene", stage.substr(0, stage.find('!'))}, {"boss", boss}});
    }
    Patch("Backend/Levels", Platform::WriteJson(levels));
}

void StageTest::StartStages(const std::vector<std::string>& stages) {
    DefineCatalogue(stages);
    StartToMainScene();
    LevelManager::Instance();
    ASSERT_TRUE(RunUntil([] { return !Gunmen().empty(); }, 5s));
    // The bare screens have nothing on them that would begin play, so the event and the state are
    // given by hand once the gunmen are there.
    GameplayEvents::SendGameStartedEvent();
    GameManager::Instance().SetGameState(GameStates::STATE_PLAY);
    Step(2);
}

void StageTest::DefineStage(const std::string& stage, const std::vector<Piece>& pieces) {
    std::vector<std::string> lines;
    for (const Piece& piece : pieces) {
        lines.push_back(
            fmt::format(R"({{"template": "Prefabs/Stage/{}", "position": [{}, 0, {}], "rotation": {}{}{}}})",
                        piece.name, piece.x, piece.z, piece.rotation, piece.more.empty() ? "" : ",", piece.more));
    }
    const auto json = fmt::format(R"({{"template": "Prefabs/Stage/Arena", "children": [{}]}})", fmt::join(lines, ","));
    // The lambda holds copies, as it runs at later starts, when these locals are gone.
    BeforeEveryStart([stage, json] { Define("Stages/" + stage, json); });
}

void StageTest::StartStage(const std::vector<Piece>& pieces) {
    DefineStage("Trial", pieces);
    StartStage("Trial");
}

void StageTest::Aim(int steps) {
    if (steps == 0) return;
    const auto settings = Settings::Gameplay();
    // The drag's length as a share of the screen's width, which keeps the turn independent of
    // resolution. With a snapAngle of 10 and a dragSpeed of 2, 3 steps take 3 * 10 / 200 = 0.15
    // widths.
    const float widths = static_cast<float>(steps) * settings->snapAngle / (settings->dragSpeed * 100);
    const Engine::Vec2 middle = Screen::Size() / 2.0f;
    Drag(middle, middle + Engine::Vec2(widths * Screen::Size().x, 0));
    Step();
}

void StageTest::Fire() {
    Tap(Screen::Size() / 2.0f);
    Step();
}

void StageTest::Play(const std::vector<int>& turns) {
    for (const int steps : turns) {
        Aim(steps);
        Fire();
        // A decided stage leaves the remaining turns unplayed. A shot that decides nothing runs
        // for the full 3 seconds before the next one.
        if (RunUntil([] { return IsWon() || IsLost(); }, 3s)) return;
    }
}

bool StageTest::IsWon() {
    return StageOutcome::Get().IsWon();
}

bool StageTest::IsLost() {
    return StageOutcome::Get().IsLost();
}

std::vector<Gunman*> StageTest::Gunmen() {
    return Engine::Scenes::Get().FindComponents<Gunman>();
}

int StageTest::LiveEnemies() {
    const auto isLiveEnemy = [](const Gunman* gunman) { return gunman->IsEnemy() && !gunman->IsKilled(); };
    return static_cast<int>(std::ranges::count_if(Gunmen(), isLiveEnemy));
}

}  // namespace Testing
