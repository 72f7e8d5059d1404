#pragma once

#include "engine/Engine.h"

namespace Engine {
class RigidBody;
}

namespace Trackmire {

/// The showcase's gunman, who is shot when `GameplayEvents::ShowNewCosmetic` is raised.
class GunManNewUnlock final : public Engine::Component {
public:
    static void Describe(Engine::Fields<GunManNewUnlock>& fields);

    void Config(Engine::Template vfx) { m_vfx = std::move(vfx); }
    void ShowNewCosmetic();

private:
    void OnCreated() override;
    void ShowEffect() const;
    void ThrowBody() const;
    void DropGun() const;

    Engine::Handle<Engine::SceneObject> m_hitLocation;
    Engine::Handle<Engine::SceneObject> m_hips;
    /// The first gets the spin.
    std::vector<Engine::Handle<Engine::RigidBody>> m_ragdollRB;
    /// Gets a collider of one unit when it is dropped, so its scale is its size.
    Engine::Handle<Engine::SceneObject> m_gun;
    Engine::Template m_vfx;
};

}  // namespace Trackmire
