#pragma once

#include "gameplay_kit_extras/splines/LineDrawer.h"

namespace TQGameplay {

class Spline;

/// Draws a spline as a line on its first frame and, if asked to, again at every fixed step.
class SplineDrawer final : public LineDrawer {
public:
    static void Describe(Engine::Fields<SplineDrawer>& fields);

    Engine::LineRenderer* LineRender() const { return m_lr.Get(); }

private:
    void OnFirstFrame() override;
    void FixedUpdate() override;
    void AddPointsSpline() const;

    bool m_updateInRealtime = false;
    Engine::Handle<Spline> m_spline;
    float m_accuracy = 100;
    Engine::Handle<Engine::LineRenderer> m_lr;
};

}  // namespace TQGameplay
