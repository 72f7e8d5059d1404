/*
 * Spawns copies of a template at even steps of the curve parameter, once, on the first frame. Both
 * references are checked first, and a missing one is logged and ends the work.
 */
#include "gameplay_kit_extras/splines/SplinePlacer.h"

#include "platform/diagnostics/Log.h"

namespace TQGameplay {

REGISTER_COMPONENT(SplinePlacer);

void SplinePlacer::Describe(Engine::Fields<SplinePlacer>& fields) {
    fields.Field("spline", &SplinePlacer::m_spline)
        .Field("density", &SplinePlacer::m_density)
        .Field("objectToSpawn", &SplinePlacer::m_objectToSpawn)
        .Field("faceDirection", &SplinePlacer::m_faceDirection)
        .Field("rotationDirection", &SplinePlacer::m_rotationDirection);
}

void SplinePlacer::OnFirstFrame() {
    if (!m_spline) return Platform::Log::Error("{}: Spline is null", Object().Path());
    if (!m_objectToSpawn) return Platform::Log::Error("{}: Object to spawn on spline is null", Object().Path());

    const Engine::Vec3 up = AxisOf(Object(), m_rotationDirection);
    float t = 0;
    // A density of 3 gives t = 0, 1/3 and 2/3, so the far end gets no copy. A density of 2.5 gives
    // three copies, at 0, 0.4 and 0.8. At zero or below the loop never starts, so the division is
    // never reached.
    for (int placed = 0; static_cast<float>(placed) < m_density; ++placed, t += 1 / m_density) {
        Engine::SceneObject& copy = m_objectToSpawn.Instantiate(m_spline->GetPoint(t), Engine::NO_ROTATION, &Object());
        if (m_faceDirection) copy.SetRotation(Engine::LookRotation(m_spline->GetTangent(t), up));
    }
}

}  // namespace TQGameplay
