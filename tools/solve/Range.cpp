/*
 * Runs the game without a display on a single stage, in fixed steps of 1/60 second, so that shots
 * can be tried one after another. The constructor writes a catalogue, brings the app to the main
 * scene and resets the stage. Reset restores the stage and has TakeStock gather its gunmen and
 * props anew. Shoot works on those lists, and Picture reports on them in the same order.
 */
#include "Range.h"

#include <fstream>

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/renderers/LineRenderer.h"
#include "engine/scene/Scenes.h"
#include "game/screens/stack/GameScreenManager.h"
#include "game/stage/GameplayEvents.h"
#include "game/stage/gunmen/Gun.h"
#include "game/stage/gunmen/Gunman.h"
#include "game/stage/gunmen/StageOutcome.h"
#include "game/stage/levels/LevelManager.h"
#include "game/stage/props/Triggerable.h"

using namespace Trackmire;

using Engine::Collider;
using Engine::Scenes;

namespace {

constexpr int FRAME_RATE = 60;
// Both limits are counts of frames: 20 * 60 = 1200 to start, and 5 * 60 = 300 for rolling.
constexpr int LONGEST_START = 20 * FRAME_RATE;
constexpr int LONGEST_ROLL = 5 * FRAME_RATE;
constexpr float RESTING_SPEED = 0.1f;
constexpr float STEP_ANGLE = 360.0f / Range::AIM_STEPS;

AppEnvironment Environment(const std::filesystem::path& assets, const std::filesystem::path& scratch,
                           const std::string& stage) {
    using namespace Platform;
    std::filesystem::create_directories(scratch / "assets/Backend");
    // The stream is a temporary, so the file is written and closed by the end of this statement,
    // before the app is built from the environment. The catalogue holds this stage alone, as a
    // boss.
    std::ofstream(scratch / "assets/Backend/Levels.json")
        << Json(JsonList{JsonTable{{"scene", stage}, {"boss", true}}});
    return {{scratch / "assets", assets}, scratch / "data", App::ShippedConfiguration(assets)};
}

Range::Outcome CurrentOutcome() {
    // A loss is looked for first, so it outweighs a win where both hold.
    if (StageOutcome::Get().IsLost()) return Range::Outcome::Lost;
    return StageOutcome::Get().IsWon() ? Range::Outcome::Won : Range::Outcome::Open;
}

// A prop is spent when its collider is gone or disabled, or when its body is no longer kinematic
// and so moves under physics.
bool IsSpent(const Engine::Handle<Collider>& prop) {
    return !prop || !prop->IsActiveAndEnabled() || (prop->AttachedBody() && !prop->AttachedBody()->IsKinematic());
}

}  // namespace

Range::Range(const std::filesystem::path& assets, const std::filesystem::path& scratch, const std::string& stage)
    : m_app(Environment(assets, scratch, stage)) {
    using enum GameScreenManager::ScreenID;
    for (const auto screen : {START_SCREEN, GAMEPLAY_SCREEN, LEVEL_COMPLETE, GAME_OVER}) {
        Engine::Assets::Get().Define(GameScreenManager::GetScreenName(screen),
                                     Platform::ParseJson(R"({"components": {"UI.Screen": {}}})"));
    }
    if (!Scenes::CanLoad(stage)) throw std::runtime_error("there is no stage named " + stage);
    // A fixed seed, set before the first scene loads, gives the run the same random numbers each
    // time.
    Engine::Random::Seed(1);
    m_app.LoadFirstScene();
    // Running out of frames does not throw here; a stage that has not appeared is caught below by
    // its lack of gunmen.
    for (int frame = 0; frame < LONGEST_START && !Scenes::Get().IsLoaded("MainScene"); ++frame) Step();
    LevelManager::Instance();
    // The splash is still fading, and would be in the picture.
    Step(FRAME_RATE);
    Reset();
    if (m_figures.empty()) throw std::runtime_error(stage + " has no gunmen");
}

void Range::Step(int frames) {
    for (int i = 0; i < frames; ++i) m_app.Step(1.0 / FRAME_RATE);
}

void Range::Reset() {
    LevelManager::Instance().ResetCurrentWorld();
    // Long enough for the stage to come back and for the barrels to learn who stands near them.
    Step(6);
    // The handles and starting turns must be those of the stage as it now stands, not of the one
    // before the reset.
    TakeStock();
}

void Range::TakeStock() {
    m_figures.clear();
    for (Gunman* gunman : Scenes::Get().FindComponents<Gunman>()) {
        m_figures.push_back({gunman, gunman->Object().LocalEulerAngles().y});
    }
    m_props.clear();
    for (const Triggerable* prop : Scenes::Get().FindComponents<Triggerable>()) {
        for (Collider* collider : prop->Object().GetComponentsInChildren<Collider>()) {
            // Triggers are left out. A prop with several solid colliders gets an entry for each.
            if (!collider->IsTrigger()) m_props.emplace_back(collider);
        }
    }
}

Range::Outcome Range::Shoot(int step) {
    for (const auto& [gunman, startingTurn] : m_figures) {
        if (gunman->IsKilled() || gunman->IsStationary()) continue;
        // Turns count from the start, not from the last shot, and snap to the grid. A start of 92
        // degrees is 8.18 steps, rounded to 8; with `step` 3 that makes 11 * 11.25 = 123.75
        // degrees.
        const float steps = std::nearbyint(startingTurn / STEP_ANGLE) + static_cast<float>(step);
        gunman->Object().SetLocalEulerAngles({0, steps * STEP_ANGLE, 0});
    }
    // The aim lines need a frame to follow the new turns. Bounces are counted before the shot,
    // while its targets still stand.
    Step();
    m_bounces = CountBounces();
    GameplayEvents::SendShootEvent();
    Step(4);
    // Waiting ends when the stage is decided, when the logs have come to rest, or after 300
    // frames.
    for (int frame = 0; frame < LONGEST_ROLL && LogsAreRolling() && CurrentOutcome() == Outcome::Open; ++frame) Step();
    return CurrentOutcome();
}

// Gunmen come first, then props, in the order TakeStock found them. A prop that has vanished keeps
// its place as true, so pictures from the same stage can be compared entry by entry.
std::vector<bool> Range::Picture() const {
    std::vector<bool> picture;
    for (const Figure& figure : m_figures) picture.push_back(figure.gunman->IsKilled());
    for (const auto& prop : m_props) picture.push_back(IsSpent(prop));
    return picture;
}

int Range::CountBounces() const {
    constexpr float PROBE = 0.05f;
    int most = 0;
    for (const Gun* gun : Scenes::Get().FindComponents<Gun>()) {
        const Engine::LineRenderer* line = gun->GetAimLine();
        const int points = line ? line->PositionCount() : 0;
        if (points < 2) continue;
        // The line holds points but not what it struck. A short ray along its last segment, from
        // 0.05 before the end to 0.05 past it, finds the collider there.
        const Engine::Vec3 direction = Engine::Normalized(line->Position(points - 1) - line->Position(points - 2));
        const auto end =
            Engine::Physics::Raycast({line->Position(points - 1) - direction * PROBE, direction}, 2 * PROBE);
        if (!end) continue;
        const Engine::SceneObject& target = end->collider->Owner();
        if (target.GetComponentInParent<Gunman>() || target.GetComponentInParent<Triggerable>()) {
            // The first and last points are no bounces: a line of 4 points bounced twice.
            most = std::max(most, points - 2);
        }
    }
    return most;
}

bool Range::LogsAreRolling() const {
    return std::ranges::any_of(m_props, [](const auto& prop) {
        const Engine::RigidBody* body = prop ? prop->AttachedBody() : nullptr;
        // Kinematic bodies are still in place, and a speed of 0.1 or less counts as rest, so slow
        // creeping does not prolong the wait.
        return body && !body->IsKinematic() && glm::length(body->Velocity()) > RESTING_SPEED;
    });
}
