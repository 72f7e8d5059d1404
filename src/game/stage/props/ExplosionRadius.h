#pragma once

#include "engine/physics/Physics.h"

namespace Trackmire {

class ExplodingBarrel;
class Gunman;

/// A barrel's blast sphere. It reaches every gunman and barrel that has ever been inside it, walls or no walls.
class ExplosionRadius final : public Engine::Component, public Engine::ITriggerListener {
public:
    void OnTriggerEnter(Engine::Collider& other) override;
    void ExplodeBarrel() const;

private:
    std::vector<Engine::Handle<Gunman>> m_affectedGunmen;
    std::vector<Engine::Handle<ExplodingBarrel>> m_nearbyBarrels;
};

}  // namespace Trackmire
