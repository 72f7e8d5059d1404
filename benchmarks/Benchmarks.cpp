// The figures that can be taken inside the process. scripts/bench sets them beside their targets.
#include <unistd.h>

#include <fstream>

#include "FrameTimes.h"
#include "Game.h"
#include "engine/render/display/Offscreen.h"
#include "game/stage/gunmen/Gunman.h"
#include "game/stage/levels/LevelManager.h"

using namespace Trackmire;

namespace {

constexpr int AIMING_FRAMES = 480;
constexpr int FALLING_FRAMES = 60;
constexpr int RAGDOLLS = 12;
constexpr int FIRST_SCREEN_FRAMES = 240;

/// TRACKMIRE_BENCH_STAGE names another, and saves the search when profiling.
const std::string& Stage() {
    static const char* const chosen = std::getenv("TRACKMIRE_BENCH_STAGE");
    static const std::string stage = chosen ? chosen : Game::BusiestStage();
    return stage;
}

double ResidentMebibytes() {
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// With TRACKMIRE_SNAPSHOTS, writes what was measured to "<name>.png" in that folder, to compare looks by.
void SaveLook(Engine::Offscreen& screen, const std::string& name) {
    const char* folder = std::getenv("TRACKMIRE_SNAPSHOTS");
    if (!folder || !*folder) return;
    std::filesystem::create_directories(folder);
    std::ofstream(std::filesystem::path(folder) / (name + ".png"), std::ios::binary) << screen.Capture()->EncodePng();
}

/// The player aims, and then every enemy falls.
void DrawnFrame(benchmark::State& state) {
    state.SetLabel(Stage());
    Engine::Offscreen screen;
    Game game({Stage(), Stage()});
    screen.Draw();

    FrameTimes times(state);
    int frame = 0;
    for ([[maybe_unused]] auto iteration : state) {
        game.SweepAim();
        if (frame == AIMING_FRAMES / 2) SaveLook(screen, "aiming-" + Stage());
        if (frame++ == AIMING_FRAMES) LevelManager::Instance().WipeOutAllEnemies();
        times.Measure([&] {
            game.Step();
            screen.Draw();
        });
    }
    times.Report();
}

/// What a fresh install shows first, with nothing touched. Its CPU time counts the graphics driver's threads.
void FirstScreenFrame(benchmark::State& state) {
    Engine::Offscreen screen;
    Game game;
    screen.Draw();

    FrameTimes times(state);
    for ([[maybe_unused]] auto iteration : state) {
        times.Measure([&] {
            game.Step();
            screen.Draw();
        });
    }
    times.Report();
    SaveLook(screen, "first-screen");
}

void RagdollFrame(benchmark::State& state) {
    // The last enemy stays on his feet, so that the stage is not won.
    std::vector<Game::Piece> pieces{{"Player", 0, -7}};
    for (int i = 0; i <= RAGDOLLS; ++i) {
        const glm::vec2 cell(i % 4, i / 4);
        pieces.push_back({"Enemy", cell.x * 2 - 3, cell.y * 3 - 3});
    }
    Game game(pieces);

    FrameTimes times(state);
    int frame = 0;
    for ([[maybe_unused]] auto iteration : state) {
        if (frame++ % FALLING_FRAMES == 0) {
            game.ReloadStage();
            game.RunFor(1s);
            for (int i = 1; i <= RAGDOLLS; ++i) Game::Gunmen().at(i)->ReceiveRandomBullet();
        }
        times.Measure([&] { game.Step(); });
    }
    times.Report();
}

/// Every shipped stage once, each in a new game that has read none of its files: the first two frames of the glide.
void StageLoad(benchmark::State& state) {
    std::vector<std::string> stages = Game::ShippedStages();
    FrameTimes times(state);
    for ([[maybe_unused]] auto iteration : state) {
        Game game({std::string("Easy"), stages.back()});
        stages.pop_back();
        game.BeginGlide();
        times.Measure([&] { game.Step(2); });
    }
    times.Report();
}

/// Each load is drawn, so that what the graphics driver keeps counts too.
void MemoryOverLoads(benchmark::State& state) {
    state.SetLabel(Stage());
    Engine::Offscreen screen;
    Game game({Stage(), Stage()});
    int loads = 0;
    for ([[maybe_unused]] auto iteration : state) {
        game.ReloadStage();
        game.Step(2);
        screen.Draw();
        if (++loads == 100) state.counters["mib_after_100"] = ResidentMebibytes();
    }
    state.counters["mib_at_end"] = ResidentMebibytes();
}

}  // namespace

BENCHMARK(RagdollFrame)->Iterations(10 * FALLING_FRAMES)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(StageLoad)->Iterations(std::ssize(Game::ShippedStages()))->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FirstScreenFrame)->Iterations(FIRST_SCREEN_FRAMES)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(DrawnFrame)->Iterations(AIMING_FRAMES + FALLING_FRAMES)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(MemoryOverLoads)->Iterations(1000)->Unit(benchmark::kMillisecond);
