/*
 * Moves the camera between stages and zooms in on a beaten boss. Both moves are routines that
 * advance once a frame, and the zoom also slows the game through `PauseTimeScale`. `ResetCamera`
 * cuts either of them short and puts back the position and rotation noted in `OnCreated`.
 */
#include "game/stage/levels/CameraController.h"

#include "core/ui/PauseTimeScale.h"
#include "engine/render/Camera.h"
#include "game/stage/GameplayEvents.h"
#include "game/stage/gunmen/Gunman.h"
#include "gameplay_kit/scenario/ScenarioManager.h"

namespace Trackmire {

using Engine::Time;
using Engine::Vec3;
using TQCore::UI::PauseTimeScale;

namespace {

constexpr float RESET_FOV = 45;
constexpr float ZOOM_TIME_SCALE = 0.4f;
constexpr float ZOOM_HOLD_SECONDS = 2;
constexpr float ZOOM_RETURN_SECONDS = 0.75f;

}  // namespace

REGISTER_COMPONENT(CameraController);

void CameraController::Describe(Engine::Fields<CameraController>& fields) {
    fields.Field("mainCam", &CameraController::m_mainCam).Field("bossCurve", &CameraController::m_bossCurve);
}

void CameraController::OnCreated() {
    m_cameraInitPosition = Object().Position();
    m_cameraInitRotation = Object().Rotation();
    m_cameraInitFOV = m_mainCam->FieldOfView();
    ResetCamera();
}

void CameraController::TransitionToNextLevel(Engine::Action callback, bool nextBoss) {
    StartRoutine(LevelTransition(std::move(callback), nextBoss));
}

void CameraController::TransitionToBoss(const Gunman& boss) {
    m_zoom = StartRoutine(ZoomOutFromBoss(boss.Object().Position()));
}

void CameraController::ResetCamera() {
    // Stopping the routine skips its last line, which restores normal speed. Without this the game
    // would stay in slow motion.
    if (m_zoom.IsRunning()) PauseTimeScale::SetUnlessPaused(1);
    StopAllRoutines();
    Object().SetPosition(m_cameraInitPosition);
    Object().SetRotation(m_cameraInitRotation);
    m_mainCam->SetFieldOfView(RESET_FOV);
}

Engine::Routine CameraController::LevelTransition(Engine::Action callback, bool nextBoss) {
    const Vec3 start = Object().Position();
    const Vec3 end = TQGameplay::ScenarioManager::NextChunkPosition();
    GameplayEvents::SendPipNotificationEvent();
    if (nextBoss) GameplayEvents::SendBossLevelEvent();

    for (float timer = 0; timer < LEVEL_TRANSITION_TIME;) {
        timer += Time::DeltaTime();
        Object().SetPosition(Engine::Lerp(start, end, timer / LEVEL_TRANSITION_TIME));
        co_await Engine::NextFrame();
    }
    // The last step rarely lands exactly on the full time, so the end point is set outright.
    Object().SetPosition(end);
    // Runs before the event, so that its listeners find the callback's work done.
    Engine::CallOnce(callback);
    GameplayEvents::SendLevelTransitionFinishedEvent();
}

Engine::Routine CameraController::ZoomOutFromBoss(Vec3 bossPosition) {
    PauseTimeScale::SetUnlessPaused(ZOOM_TIME_SCALE);
    // Noted before the jump to the boss, as this is where the return has to end.
    const Vec3 back = Object().Position();
    Object().SetPosition(bossPosition);
    m_mainCam->SetFieldOfView(BOSS_ZOOM_FOV);
    // Waits in real time: at a time scale of 0.4, two scaled seconds would last five.
    co_await Engine::WaitForSecondsRealtime(ZOOM_HOLD_SECONDS);

    for (float timer = 0; timer < ZOOM_RETURN_SECONDS;) {
        // Unscaled for the same reason, since the slow motion lasts until the camera is back.
        timer += Time::UnscaledDeltaTime();
        const float blend = m_bossCurve.Evaluate(timer / ZOOM_RETURN_SECONDS);
        // Unclamped, so that a curve that goes above 1 or below 0 can carry the camera past either
        // end.
        Object().SetPosition(Engine::LerpUnclamped(bossPosition, back, blend));
        m_mainCam->SetFieldOfView(Engine::LerpUnclamped(BOSS_ZOOM_FOV, m_cameraInitFOV, blend));
        co_await Engine::NextFrame();
    }
    PauseTimeScale::SetUnlessPaused(1);
}

}  // namespace Trackmire
