#pragma once

#include "engine/Engine.h"

namespace Trackmire {

/// Turns a wheel-like model about its x axis as its parent travels forward. A log is pushed along its own forward, so
/// its body must not turn: it slides, and this makes it look as if it rolled.
class RollWithTravel final : public Engine::Component {
public:
    static void Describe(Engine::Fields<RollWithTravel>& fields);

private:
    void OnFirstFrame() override { m_start = Object().Position(); }
    void LateUpdate() override;

    float m_radius = 0.5f;
    Engine::Vec3 m_start{0};
};

}  // namespace Trackmire
