#pragma once

#include <array>

#include "core/facade/access/HapticType.h"
#include "engine/Engine.h"
#include "gameplay_kit/components/TouchArea.h"

namespace Trackmire {

/// Turns its gunman with a sideways drag, in snapped steps, and fires with a tap. All controllers follow the same
/// finger, and a tap fires once however many there are. It acts only in the play state.
class InputController final : public Engine::Component {
public:
    /// How far a touch must move to be a drag, in screen widths.
    static constexpr float DRAG_DISTANCE = 0.00875f;
    /// A touch that lasts this long is no tap.
    static constexpr float TAP_SHOOT_DELAY = 0.2f;

    void SetStationary(bool stationary) { m_static = stationary; }
    void SetDisabled(bool disabled) { m_disabled = disabled; }

private:
    static constexpr int nFrames = 3;

    void OnCreated() override;
    void OnFirstFrame() override;
    void Update() override;

    void OnTouch(TQGameplay::TouchArea::PressType press);
    void Hold();
    void Release();
    /// How far the finger had come sideways when it was last held, in screen widths.
    float Travel() const;
    void Turn(float yaw);
    void TryHaptics();

    float m_snapAngle = 11.25f;
    /// Degrees for each screen width.
    float m_speed = 500;
    bool m_static = false;
    bool m_disabled = false;
    bool m_isPlayer = false;

    bool m_down = false;
    bool m_bypassDrag = false;
    bool m_canOverridePopup = true;
    Engine::Vec2 m_startPosition{0};
    Engine::Vec2 m_lastPosition{0};
    float m_tapTimer = 0;
    int m_initFrameCount = 0;
    Engine::Vec3 m_initialRotation{0};
    /// The last held frames, so that the slip of a lifting finger can be undone.
    std::array<Engine::Quat, nFrames> m_prevAngles{};
    size_t m_angleIndex = 0;

    TQHaptics::Haptics::HapticType m_currentHapticType = TQHaptics::Haptics::HapticType::LIGHT;
    std::optional<Engine::Quat> m_lastRotation;
};

}  // namespace Trackmire
