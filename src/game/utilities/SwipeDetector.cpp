/*
 * Measures the pointer's path from press to release and makes the calls wired to the direction it
 * matches. Update records the start, then checks length and speed on release; Recognise picks the
 * direction.
 */
#include "game/utilities/SwipeDetector.h"

#include "engine/scene/loop/Input.h"

namespace Trackmire {

using Engine::Input;
using Engine::Vec2;

REGISTER_COMPONENT(SwipeDetector);

void SwipeDetector::Describe(Engine::Fields<SwipeDetector>& fields) {
    fields.Field("maxAngleDiff", &SwipeDetector::m_maxAngleDiff)
        .Field("minDist", &SwipeDetector::m_minDist)
        .Field("minSpeed", &SwipeDetector::m_minSpeed)
        .Field("onSwipeUp", &SwipeDetector::m_onSwipeUp)
        .Field("onSwipeDown", &SwipeDetector::m_onSwipeDown)
        .Field("onSwipeLeft", &SwipeDetector::m_onSwipeLeft)
        .Field("onSwipeRight", &SwipeDetector::m_onSwipeRight);
}

void SwipeDetector::Update() {
    if (Input::PointerPressed()) {
        m_startPos = Input::PointerPosition();
        m_mouseDownTime = Engine::Time::GameTime();
    }
    if (!Input::PointerReleased()) return;
    const Vec2 delta = Input::PointerPosition() - m_startPos;
    const double duration = Engine::Time::GameTime() - m_mouseDownTime;
    // Speed is tested by multiplying, so a duration of zero needs no special case. At 1500 pixels
    // a second, a swipe of 0.1 seconds must be longer than 150 pixels; under 0.04 seconds the
    // minimum of 60 decides.
    if (glm::length(delta) > m_minDist && glm::length(delta) > m_minSpeed * duration) Recognise(delta);
}

void SwipeDetector::Recognise(Vec2 delta) const {
    const std::pair<Vec2, const Engine::Invocations*> swipes[] = {
        {{-1, 0}, &m_onSwipeLeft}, {{1, 0}, &m_onSwipeRight}, {{0, 1}, &m_onSwipeUp}, {{0, -1}, &m_onSwipeDown}};
    for (const auto& [direction, calls] : swipes) {
        // The cross product's size and the dot product give an unsigned angle from 0 to 180. A
        // delta of (30, 100) is about 17 degrees from up.
        const float sideways = std::abs(delta.x * direction.y - delta.y * direction.x);
        const float angle = glm::degrees(std::atan2(sideways, glm::dot(delta, direction)));
        // The first match wins, so with a limit above 45 the order of the table settles diagonals.
        if (angle < m_maxAngleDiff) return calls->Invoke(Object());
    }
}

}  // namespace Trackmire
