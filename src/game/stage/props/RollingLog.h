#pragma once

#include "game/stage/props/Triggerable.h"

namespace Engine {
class RigidBody;
}

namespace Trackmire {

/// A strapped bundle of logs that rolls away when it is shot.
class RollingLog final : public Engine::Component, public ITriggerable {
public:
    static void Describe(Engine::Fields<RollingLog>& fields);
    void ShotTrigger() override;

private:
    void OnCreated() override;
    Engine::Routine RollLogs(float duration);

    std::vector<Engine::Handle<Engine::RigidBody>> m_logsRB;
    std::vector<Engine::Handle<Engine::SceneObject>> m_logStraps;
    /// The force that each log is given in a sixtieth of a second.
    float m_rollSpeed = 20;
    bool m_triggered = false;
};

}  // namespace Trackmire
