#pragma once

#include "engine/Engine.h"

namespace TQCore::UI {

/// Freezes game time for as long as any of its kind exists.
class PauseTimeScale final : public Engine::Component {
public:
    static bool IsPaused();

private:
    void OnCreated() override;
    void OnDestroyed() override;
};

}  // namespace TQCore::UI
