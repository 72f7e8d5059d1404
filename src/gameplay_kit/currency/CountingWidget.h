#pragma once

#include "engine/Engine.h"

namespace TQGameplay {

/// Base of the widgets whose number rolls towards each new value, fast at first and by ones at the end.
class CountingWidget : public Engine::Component {
public:
    static void Describe(Engine::Fields<CountingWidget>& fields);

    /// A roll that is still running jumps to its end, and the new one starts from there.
    void SetValue(int64_t newValue, bool animate);

protected:
    virtual void Show(int64_t value) = 0;
    void OnEnabled() override;

    /// Each step covers one part in this many of what is left; with 0 the number moves by ones.
    int32_t m_valueInterpSpeed = 4;

private:
    Engine::Routine Roll();

    float m_valueDelay = 0.03f;
    int64_t m_value = 0;
    int64_t m_followValue = 0;
};

}  // namespace TQGameplay
