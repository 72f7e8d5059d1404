#pragma once

#include "engine/Engine.h"

namespace Engine {
class Text;
}

namespace Trackmire {

/// The gem counter. It rolls up to a gain, shows a loss at once, and hides itself when gems are off.
class GemUI final : public Engine::Component {
public:
    static constexpr float GEM_ANIM_LENGTH = 1.8f;

    static void Describe(Engine::Fields<GemUI>& fields);

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void Update() override;
    void OnGemValueChanged();
    void SetText(float value);

    Engine::Handle<Engine::Text> m_text;
    float m_currentValue = 0;
    float m_increaseScale = 0;  // gems a second
    int m_increaseValueTarget = 0;
    bool m_increase = false;
};

}  // namespace Trackmire
