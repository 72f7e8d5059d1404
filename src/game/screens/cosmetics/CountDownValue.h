#pragma once

#include "engine/Engine.h"

namespace Engine {
class Text;
}

namespace Trackmire {

/// A number that runs down at a steady rate of game time.
class CountDownValue final : public Engine::Component {
public:
    static void Describe(Engine::Fields<CountDownValue>& fields);

    /// Shows `oldValue`. The callback ends a count-down that really runs; a value that is shown at once has none.
    void Config(int oldValue, int newValue, Engine::Action finishedCallback);
    void Countdown();
    void SetInitState(float amount);
    void SetStringAmount(float amount) const;

private:
    void Update() override;

    Engine::Handle<Engine::Text> m_text;
    bool m_decreaseOverTime = true;
    /// Units a second.
    int32_t m_decreaseScale = 300;
    float m_currentValue = 0;
    float m_newValue = 0;
    float m_decreaseValueTarget = 0;
    bool m_decrease = false;
    Engine::Action m_finishedCallback;
};

}  // namespace Trackmire
