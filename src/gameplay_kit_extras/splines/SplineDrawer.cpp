/*
 * Samples a spline at even parameter steps and passes the points to a line renderer made by the
 * base class.
 */
#include "gameplay_kit_extras/splines/SplineDrawer.h"

#include "engine/render/renderers/LineRenderer.h"
#include "gameplay_kit_extras/splines/Spline.h"
#include "platform/diagnostics/Log.h"

namespace TQGameplay {

REGISTER_COMPONENT(SplineDrawer);

void SplineDrawer::Describe(Engine::Fields<SplineDrawer>& fields) {
    fields.Inherit<LineDrawer>()
        .Field("updateInRealtime", &SplineDrawer::m_updateInRealtime)
        .Field("spline", &SplineDrawer::m_spline)
        .Field("accuracy", &SplineDrawer::m_accuracy);
}

void SplineDrawer::OnFirstFrame() {
    // Without a spline no line is made, and the null m_lr keeps later fixed steps from drawing.
    if (!m_spline) return Platform::Log::Error("{}: Spline is null", Object().Path());
    m_lr = CreateLine();
    AddPointsSpline();
}

void SplineDrawer::FixedUpdate() {
    if (m_updateInRealtime) AddPointsSpline();
}

void SplineDrawer::AddPointsSpline() const {
    if (!m_lr || !m_spline) return;
    const float step = m_accuracy > 0 ? 1 / m_accuracy : 0;
    std::vector<Engine::Vec3> points;
    // Counting points rather than testing t keeps rounding from losing the last one: accuracy 100
    // gives 101 points, from 0 to 1. Accuracy 0 gives one point at the start.
    for (float t = 0; static_cast<float>(points.size()) <= m_accuracy; t += step) {
        points.push_back(m_spline->GetPoint(t));
    }
    m_lr->SetPositions(std::move(points));
}

}  // namespace TQGameplay
