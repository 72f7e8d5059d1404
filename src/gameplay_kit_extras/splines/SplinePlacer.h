#pragma once

#include "gameplay_kit_extras/splines/DirectionVector.h"
#include "gameplay_kit_extras/splines/Spline.h"

namespace TQGameplay {

/// Places copies of a template along a spline on its first frame.
class SplinePlacer final : public Engine::Component {
public:
    static void Describe(Engine::Fields<SplinePlacer>& fields);

private:
    void OnFirstFrame() override;

    Engine::Handle<Spline> m_spline;
    float m_density = 3;
    Engine::Template m_objectToSpawn;
    bool m_faceDirection = false;
    DirectionVector m_rotationDirection = DirectionVector::UP;
};

}  // namespace TQGameplay
