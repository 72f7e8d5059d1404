#pragma once

#include "engine/Engine.h"

namespace Trackmire {

/// A sign over something that turns: it leaves its parent, and leans back to face the camera.
class RotateTowardsCamera final : public Engine::Component {
private:
    void OnFirstFrame() override;
    void Update() override;
};

}  // namespace Trackmire
