#pragma once

#include "engine/Engine.h"

namespace Trackmire {

class IDamageable {
public:
    /// `hitDir` is the force of the hit.
    virtual void Damage(Engine::Vec3 hitDir, Engine::Vec3 hitPos) = 0;

protected:
    ~IDamageable() = default;
};

/// The gate through which every hit reaches a gunman.
class Damageable final : public Engine::Component {
public:
    void RegisterDamageable(IDamageable& receiver) { m_damageable = &receiver; }
    void CanDamage(bool canDamage) { m_canDamage = canDamage; }
    /// Takes effect within the call.
    void TakeDamage(Engine::Vec3 hitDir, Engine::Vec3 hitPos) const;

private:
    Engine::Handle<IDamageable> m_damageable;
    bool m_canDamage = true;
};

}  // namespace Trackmire
