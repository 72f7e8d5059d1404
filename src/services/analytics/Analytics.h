#pragma once

#include "engine/scene/Component.h"

namespace TQGameplay {

/// Sits in the first scene. Sets the frame rate, and starts the outside SDKs that no service of the framework starts.
class Analytics final : public Engine::Component {
private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnApplicationPause(bool paused) override;
};

}  // namespace TQGameplay
