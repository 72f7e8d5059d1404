#pragma once

#include "engine/Engine.h"
#include "engine/physics/Solid.h"

namespace Engine {
class Animator;
class LineRenderer;
}  // namespace Engine

namespace Trackmire {

class Gunman;

/// A pistol, which hits what its bouncing aim line shows, or a shotgun, which hits everything in a short fan.
class Gun final : public Engine::Component {
public:
    static constexpr int MAX_AIM_BOUNCES = 15;

    static void Describe(Engine::Fields<Gun>& fields);

    /// Null for a gun without one.
    Engine::LineRenderer* GetAimLine() const { return m_aimLine.Get(); }

    void ShootGun();
    /// Throws it away for good.
    void DropGun();

private:
    struct RayHitData {
        Engine::Vec3 hitDirection;
        Engine::Vec3 hitPoint;
    };

    void OnCreated() override;
    void Update() override;

    /// Adds the segment along `ray`, and those that follow from it, to `points`.
    void NewAimLine(const Engine::Ray& ray, std::vector<Engine::Vec3>& points);
    void NewShotgunCone();
    void ReportAim(bool hitting);
    void DrawAimLine(std::vector<Engine::Vec3> points) const;

    void FirePistol() const;
    void FireShotgun() const;
    void PlayShotEffect() const;

    Engine::Handle<Engine::Animator> m_animator;
    Engine::Handle<Engine::SceneObject> m_muzzle;
    Engine::Handle<Engine::SceneObject> m_particle;
    Engine::Handle<Engine::SceneObject> m_shotgunCone;
    float m_aimDistance = 20;
    int32_t m_mask = -1;
    bool m_shotgun = false;
    /// Half the fan's width, in aiming steps.
    int m_shotgunRange = 3;

    Engine::Handle<Engine::LineRenderer> m_aimLine;
    Engine::Handle<Gunman> m_gunman;
    /// The far end of the line first.
    Platform::OrderedMap<Engine::Handle<Engine::SceneObject>, RayHitData> m_hitTargets;
    std::vector<Engine::Vec3> m_shotgunBlastLines;
    bool m_showAimLines = false;
    bool m_hitting = false;
    bool m_disabled = false;
};

}  // namespace Trackmire
