#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "engine/Engine.h"

namespace Trackmire {
class Gunman;
}

namespace Engine {
class Collider;
}

/// A shooting range: the real game, headless and without its screens, on one stage that can be set up again and again.
class Range {
public:
    static constexpr int AIM_STEPS = 32;

    enum class Outcome { Open, Won, Lost };

    /// `scratch` is an empty folder for the game's data. Throws when the stage does not appear.
    Range(const std::filesystem::path& assets, const std::filesystem::path& scratch, const std::string& stage);

    void Reset();
    /// Turns everyone to `step` steps from where they began, fires, and waits for what follows.
    Outcome Shoot(int step);
    /// Who has fallen and which props are spent. Stages with the same picture play on alike.
    std::vector<bool> Picture() const;
    /// The most bounces that a line made on its way to a gunman or a prop, in the last shot.
    int Bounces() const { return m_bounces; }

private:
    struct Figure {
        Engine::Handle<Trackmire::Gunman> gunman;
        float startingTurn;
    };

    void Step(int frames = 1);
    void TakeStock();
    int CountBounces() const;
    bool LogsAreRolling() const;

    App m_app;
    std::vector<Figure> m_figures;
    std::vector<Engine::Handle<Engine::Collider>> m_props;
    int m_bounces = 0;
};
