/*
 * Starts the game in one of three ways, lets it run for a second or two, and then offers the steps
 * that a benchmark drives it with. The log is cut down before each start, and the settling time
 * keeps start-up out of what is measured later. BusiestStage builds a game of its own for each
 * stage, so call it while no other game exists.
 */
#include "Game.h"

#include <iostream>

#include "engine/render/Camera.h"
#include "engine/render/SceneView.h"
#include "engine/render/mesh/Geometry.h"
#include "engine/scene/loop/Input.h"
#include "engine/scene/loop/Screen.h"
#include "game/stage/levels/LevelManager.h"

using namespace Trackmire;

namespace {

// A full sweep takes about 209 frames (2 pi / 0.03) and runs between 0.1 and 0.9 of the screen's
// width.
constexpr float SWEEP_RADIANS_PER_FRAME = 0.03f;
constexpr float SWEEP_REACH = 0.4f;

size_t VisibleIndices() {
    size_t count = 0;
    for (const auto& solid : Engine::SceneView(*Engine::Camera::Main()).opaque) count += solid.geometry->indices.size();
    return count;
}

}  // namespace

Game::Game() {
    KeepOnlyErrors();
    StartToMainScene();
    RunFor(2s);
}

Game::Game(const std::vector<std::string>& stages) {
    StartOn(stages);
}

Game::Game(const std::vector<Piece>& pieces) {
    DefineStage("Trial", pieces);
    StartOn({"Trial"});
}

void Game::KeepOnlyErrors() {
    // What a test keeps of the log would count as the game's memory.
    Platform::Log::SetSink([](Platform::Log::Level level, std::string_view line) {
        if (level == Platform::Log::Level::Error) std::cerr << line << '\n';
    });
}

void Game::StartOn(const std::vector<std::string>& stages) {
    KeepOnlyErrors();
    StartGameOn(stages);
    RunFor(1s);
    // Stops here when no gunman has appeared, rather than let a benchmark time an empty stage.
    if (Gunmen().empty()) throw std::runtime_error(stages.front() + " did not start");
}

std::vector<std::string> Game::ShippedStages() {
    std::vector<std::string> stages;
    // The order of the files is unspecified, so callers must not count on one.
    for (const auto& file : std::filesystem::directory_iterator(Testing::SourceFolder() / "assets/Stages")) {
        stages.push_back(file.path().stem());
    }
    return stages;
}

std::string Game::BusiestStage() {
    std::pair<size_t, std::string> busiest;
    for (const std::string& stage : ShippedStages()) {
        const Game game(std::vector{stage});
        // Pairs compare by count and then by name, so the later name wins a tie.
        busiest = std::max(busiest, {VisibleIndices(), stage});
    }
    return busiest.second;
}

void Game::SweepAim() {
    const Engine::Vec2 size = Engine::Screen::Size();
    if (m_sweptFrames++ == 0) Engine::Input::Get().QueuePress(size / 2.0f);
    const float offset = SWEEP_REACH * std::sin(static_cast<float>(m_sweptFrames) * SWEEP_RADIANS_PER_FRAME);
    Engine::Input::Get().QueueMove(size * Engine::Vec2(0.5f + offset, 0.5f));
}

void Game::BeginGlide() {
    LevelManager::Instance().WipeOutAllEnemies();
    if (!RunUntil([] { return LevelManager::Instance().IsInTransition(); })) throw std::runtime_error("no glide began");
}

void Game::ReloadStage() {
    LevelManager::Instance().ResetCurrentLevel();
    Step(2);
    m_requests.clear();
}
