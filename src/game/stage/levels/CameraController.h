#pragma once

#include "engine/Engine.h"

namespace Engine {
class Camera;
}

namespace Trackmire {

class Gunman;

/// On the camera's rig, which stands at the middle of the stage being played.
class CameraController final : public Engine::Component {
public:
    static constexpr float LEVEL_TRANSITION_TIME = 1.2f;
    static constexpr float BOSS_ZOOM_FOV = 25;

    static void Describe(Engine::Fields<CameraController>& fields);

    /// Glides to where the stage that has just been asked for will appear.
    void TransitionToNextLevel(Engine::Action callback, bool nextBoss);
    /// Cuts to the boss in slow motion, and eases back.
    void TransitionToBoss(const Gunman& boss);
    /// Back to the first stage's place, ending any move.
    void ResetCamera();

private:
    void OnCreated() override;
    Engine::Routine LevelTransition(Engine::Action callback, bool nextBoss);
    Engine::Routine ZoomOutFromBoss(Engine::Vec3 bossPosition);

    Engine::Handle<Engine::Camera> m_mainCam;
    Engine::Curve m_bossCurve = Engine::Curve::EaseInOut();

    Engine::Vec3 m_cameraInitPosition{0};
    Engine::Quat m_cameraInitRotation = Engine::NO_ROTATION;
    float m_cameraInitFOV = 0;
    Engine::RoutineHandle m_zoom;
};

}  // namespace Trackmire
