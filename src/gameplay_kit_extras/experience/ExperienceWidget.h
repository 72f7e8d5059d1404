#pragma once

#include <string>

#include "engine/Engine.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace TQGameplay {

/// A bar that runs up to the player's progress, between the numbers of this level and the next.
class ExperienceWidget final : public Engine::Component {
public:
    static void Describe(Engine::Fields<ExperienceWidget>& fields);

    void Init();
    void SetValue(float newValue, bool animate);
    void HandleXPChanged(float value) { SetValue(value, true); }
    void HandleLevelUp(int /*level*/, int /*reward*/) { Init(); }

private:
    void OnCreated() override;
    void OnEnabled() override;
    Engine::Routine FollowValue();

    Engine::Handle<Engine::Text> m_levelText;
    Engine::Handle<Engine::Text> m_nextLevelText;
    Engine::Handle<Engine::Image> m_progressImage;
    std::string m_suffix;
    std::string m_prefix;
    int m_valueInterpSpeed = 4;
    float m_valueDelay = 0.03f;
    float m_stepValue = 0.02f;
    float m_value = 0;
    float m_followValue = 0;
};

}  // namespace TQGameplay
