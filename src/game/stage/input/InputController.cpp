/*
 * Follows one touch from press to release and turns it into a rotation or a shot. `OnTouch` notes
 * where the finger and the gunman started, `Hold` measures the drag from there in each frame, and
 * `Release` decides whether it was a tap. Controllers keep their own drag state but share
 * `SharedTouch`, which limits a touch to one shoot event.
 */
#include "game/stage/input/InputController.h"

#include "core/facade/Tarvok.h"
#include "engine/scene/loop/Input.h"
#include "engine/scene/loop/Screen.h"
#include "game/GameManager.h"
#include "game/stage/GameplayEvents.h"
#include "game/stage/gunmen/Gunman.h"
#include "settings/Settings.h"
#include "settings/blocks/game/GameplaySettings.h"

namespace Trackmire {

using Engine::Input;
using Engine::Screen;
using Engine::Time;
using TQGameplay::TouchArea;
using TQHaptics::Haptics::HapticType;

namespace {

struct SharedTouch : Engine::AppState<SharedTouch> {
    bool hasShot = false;
};

bool IsPlaying() {
    return GameManager::Instance().GameState() == GameStates::STATE_PLAY;
}

}  // namespace

REGISTER_COMPONENT(InputController);

void InputController::OnCreated() {
    TouchArea::Input().Add(this, &InputController::OnTouch);
    m_isPlayer = !Engine::Handle(Object().GetComponent<Gunman>())->IsEnemy();
}

void InputController::OnFirstFrame() {
    const auto settings = Settings::Gameplay();
    m_snapAngle = settings->snapAngle;
    // A drag speed of 5 becomes 500 degrees for a full screen width.
    m_speed = settings->dragSpeed * 100;
}

void InputController::OnTouch(TouchArea::PressType press) {
    if (m_disabled || m_static || press != TouchArea::PressType::DOWN) return;
    // A press that comes before play, such as the one that starts the game, may go on to aim but does not shoot.
    SharedTouch::Get().hasShot = !IsPlaying();
    m_startPosition = m_lastPosition = Input::PointerPosition();
    m_tapTimer = 0;
    m_bypassDrag = false;
    m_initFrameCount = Time::FrameCount();
    m_initialRotation = Object().LocalEulerAngles();
    // Filled with the present rotation, so that no entry is left over from an earlier touch.
    m_prevAngles.fill(Object().Rotation());
    m_down = true;
    GameplayEvents::SendShowFTUEHand(false);
}

void InputController::Update() {
    if (!m_down || m_disabled || m_static) return;
    if (!IsPlaying()) {
        // Left open, the touch would be continued by the next press on a button.
        m_down = Input::PointerHeld();
        return;
    }
    if (Input::PointerHeld()) Hold();
    if (Input::PointerReleased()) Release();
}

void InputController::Hold() {
    m_tapTimer += Time::DeltaTime();
    m_lastPosition = Input::PointerPosition();
    const float verticalPercent = std::abs(m_lastPosition.y - m_startPosition.y) / Screen::Size().y * 100;
    if (verticalPercent > Settings::Gameplay()->verticalSensitivityForTutorial) {
        GameplayEvents::SendShowFTUEHand(true);
    }

    // Once past the threshold the touch stays a drag, so the finger can come back to its starting
    // point and turn the gunman back with it.
    if (m_bypassDrag || std::abs(Travel()) > DRAG_DISTANCE) {
        if (std::exchange(m_canOverridePopup, false)) GameplayEvents::SendInputOverridePopupEvent();
        Turn(m_speed * Travel());
        m_bypassDrag = true;
    }

    TryHaptics();
    m_prevAngles[m_angleIndex] = Object().Rotation();
    m_angleIndex = (m_angleIndex + 1) % m_prevAngles.size();
}

void InputController::Release() {
    m_down = false;
    m_canOverridePopup = true;
    if (Time::FrameCount() - m_initFrameCount > nFrames) Object().SetRotation(m_prevAngles.back());
    const bool isTap = m_tapTimer < TAP_SHOOT_DELAY && std::abs(Travel()) < DRAG_DISTANCE;
    // The first controller to see the tap sets the flag and sends the event; the others find it
    // set.
    if (isTap && !std::exchange(SharedTouch::Get().hasShot, true)) GameplayEvents::SendShootEvent();
}

float InputController::Travel() const {
    return (m_lastPosition.x - m_startPosition.x) / Screen::Size().x;
}

// Works from the rotation at the press, not the current one, so rounding does not pile up over
// frames. From 0 degrees, a travel of 0.02 at speed 500 asks for 10 degrees, which snaps to one
// step of 11.25. A snap angle of 0 turns freely and avoids a division by zero.
void InputController::Turn(float yaw) {
    Engine::Vec3 angles = m_initialRotation;
    angles.y = Engine::Repeat(angles.y + yaw, 360);
    if (m_snapAngle != 0) angles.y = static_cast<float>(Engine::RoundToInt(angles.y / m_snapAngle)) * m_snapAngle;
    Object().SetLocalEulerAngles(angles);
}

void InputController::TryHaptics() {
    // `Hold` calls this in each frame, so the rotation is compared with the one before to give one
    // pulse for each step. The first call has nothing to compare with and counts as a turn.
    const auto last = std::exchange(m_lastRotation, Object().LocalRotation());
    const bool turned = !last || !Engine::SameRotation(*last, *m_lastRotation);
    if (!turned || !m_isPlayer || !Settings::Gameplay()->hapticsOnRotationSnap) return;
    Tarvok::TriggerHaptics(m_currentHapticType);
    // Alternates the strength, so that successive steps feel distinct.
    m_currentHapticType = m_currentHapticType == HapticType::LIGHT ? HapticType::MEDIUM : HapticType::LIGHT;
}

}  // namespace Trackmire
