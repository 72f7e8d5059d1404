#pragma once

#include "engine/Engine.h"

namespace TQCore::UI {

/// Freezes game time for as long as any of its kind exists.
class PauseTimeScale final : public Engine::Component {
public:
    /// Sets the time scale, unless game time is frozen.
    static void SetUnlessPaused(float scale);

private:
    void OnCreated() override;
    void OnDestroyed() override;
};

}  // namespace TQCore::UI
