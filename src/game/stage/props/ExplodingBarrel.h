#pragma once

#include "game/stage/props/Triggerable.h"

namespace Engine {
class ParticleSystem;
}

namespace Trackmire {

class ExplosionRadius;

/// Blows up, once, when it is shot or caught in a neighbour's blast.
class ExplodingBarrel final : public Engine::Component, public ITriggerable {
public:
    static void Describe(Engine::Fields<ExplodingBarrel>& fields);
    void ShotTrigger() override;

private:
    void OnCreated() override;

    Engine::Handle<Engine::SceneObject> m_barrel;
    Engine::Handle<Engine::ParticleSystem> m_explosionParticle;
    Engine::Handle<ExplosionRadius> m_explosionRadius;
    bool m_triggered = false;
};

}  // namespace Trackmire
