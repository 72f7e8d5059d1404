#pragma once

#include "engine/Engine.h"

namespace TQGameplay {

/// Destroys its object some seconds after its creation, or after its first frame.
class KillMePlease final : public Engine::Component {
public:
    static void Describe(Engine::Fields<KillMePlease>& fields);

private:
    void OnCreated() override;
    void OnFirstFrame() override;

    bool m_onAwake = true;
    float m_killTime = 0;
};

}  // namespace TQGameplay
