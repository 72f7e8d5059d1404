#pragma once

#include "crosspromotion/controls/Countdown.h"
#include "engine/Engine.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace TQXPromo::UI {

/// Counts down in seconds and a shrinking fill, and then shows its button.
class BaseTimerCount : public Countdown {
public:
    static void Describe(Engine::Fields<BaseTimerCount>& fields);

    virtual void OnClickExit() = 0;

private:
    void OnFirstFrame() override;
    void Update() override;
    void ShowRemaining(float seconds);

    Engine::Handle<Engine::Image> m_timerSprite;
    Engine::Handle<Engine::Text> m_timerText;
    Engine::Handle<Engine::Button> m_button;
};

class SkipCounterController final : public BaseTimerCount {
public:
    void OnClickExit() override;
};

class CloseCounterController final : public BaseTimerCount {
public:
    void OnClickExit() override;
};

}  // namespace TQXPromo::UI
