#pragma once

#include "engine/Engine.h"

namespace TQGameplay {

/// Gives the camera on its object a portrait viewport, with bars on the sides that the screen has to spare.
class CameraAutoFit final : public Engine::Component {
private:
    void OnFirstFrame() override;
};

}  // namespace TQGameplay
