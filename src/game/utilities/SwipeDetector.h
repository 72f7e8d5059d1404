#pragma once

#include "engine/Engine.h"
#include "engine/scene/Invocation.h"

namespace Trackmire {

/// Makes a template's calls when the pointer is flicked far and fast enough in one of four directions.
class SwipeDetector final : public Engine::Component {
public:
    static void Describe(Engine::Fields<SwipeDetector>& fields);

private:
    void Update() override;
    void Recognise(Engine::Vec2 delta) const;

    float m_maxAngleDiff = 45;
    float m_minDist = 60;     // pixels
    float m_minSpeed = 1500;  // pixels a second
    Engine::Invocations m_onSwipeUp;
    Engine::Invocations m_onSwipeDown;
    Engine::Invocations m_onSwipeLeft;
    Engine::Invocations m_onSwipeRight;
    Engine::Vec2 m_startPos{0};
    double m_mouseDownTime = 0;
};

}  // namespace Trackmire
