#pragma once

#include <string>

#include "engine/Engine.h"

namespace Engine {
class Text;
}

namespace TQGameplay {

/// Types a message letter by letter, voicing every second one. What a one-letter tag encloses appears at once.
class TextWriter final : public Engine::Component {
public:
    static void Describe(Engine::Fields<TextWriter>& fields);

    /// The callback runs only if the message is typed to its end.
    void SetText(std::string text, Engine::Action callback);
    void FinishMessage();
    /// Typing goes on.
    void ClearMessage();

private:
    void OnCreated() override;
    Engine::Routine TypeText(Engine::Action callback);
    size_t NextStepLength(std::string_view rest) const;

    float m_letterPause = 0.015f;
    std::string m_message;
    Engine::Handle<Engine::Text> m_textComp;
    bool m_sound = false;
};

}  // namespace TQGameplay
