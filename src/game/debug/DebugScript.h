#pragma once

#include <string>

#include "engine/Engine.h"

namespace Engine {
class TextField;
}

namespace Trackmire {

/// A debug page for trying out aiming values. Its two text fields show the values when it opens, and call it with what
/// was typed.
class DebugScript final : public Engine::Component {
public:
    struct Values : Engine::AppState<Values> {
        float Sensitivity = 1200;
        float SnapValue = 5;
    };

    static void Describe(Engine::Fields<DebugScript>& fields);

    /// In hundreds. Text that is no number changes nothing.
    void OnSensitivityEdited(const std::string& text);
    /// Zero, and text that is no number, give 1.
    void OnSnapEdited(const std::string& text);

private:
    void OnFirstFrame() override;

    Engine::Handle<Engine::TextField> m_sensitivityField;
    Engine::Handle<Engine::TextField> m_snapField;
};

}  // namespace Trackmire
