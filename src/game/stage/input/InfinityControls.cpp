/*
 * Reads the finger in `Update` and pushes the body in `FixedUpdate`, with `m_stick` carrying the
 * direction between them.
 */
#include "game/stage/input/InfinityControls.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/loop/Input.h"
#include "engine/scene/loop/Screen.h"

namespace Trackmire {

using Engine::Input;

REGISTER_COMPONENT(InfinityControls);

void InfinityControls::Describe(Engine::Fields<InfinityControls>& fields) {
    fields.Field("speed", &InfinityControls::m_speed)
        .Field("direction", &InfinityControls::m_direction)
        .Field("setLookAt", &InfinityControls::m_setLookAt)
        .Field("rotationLerp", &InfinityControls::m_rotationLerp);
}

void InfinityControls::Update() {
    const Engine::Vec2 pointer = Input::PointerPosition() / Engine::Screen::Size();
    if (Input::PointerPressed()) m_pressPoint = pointer;
    // Normalised, so the push depends on where the finger went and not on how far. Lifting it
    // zeroes the stick and ends the push.
    m_stick = Input::PointerHeld() ? Engine::Normalized(pointer - m_pressPoint) : Engine::Vec2(0);
}

void InfinityControls::FixedUpdate() {
    if (m_stick == Engine::Vec2(0)) return;
    // Screen up becomes world z, and `INVERT` flips both axes through its value of -1.
    const Engine::Vec3 heading = Engine::Vec3(m_stick.x, 0, m_stick.y) * static_cast<float>(m_direction);
    Engine::Handle(Object().GetComponent<Engine::RigidBody>())->AddForce(heading * m_speed * Engine::Time::DeltaTime());
    if (m_setLookAt) {
        // Covers a fixed share of the remaining turn at each step: at 0.5, 80 degrees shrink to
        // about 40, then 20.
        Object().SetRotation(Engine::Lerp(Object().Rotation(), Engine::LookRotation(heading), m_rotationLerp));
    }
}

}  // namespace Trackmire
