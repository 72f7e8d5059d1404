/*
 * Declares a component whose two buttons both end in `Dismiss`, differing in the flag that reaches
 * the callback given to `Show`.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/Engine.h"

namespace Engine {
class Text;
}

namespace TQCore::Debugging {

/// Shows one error, and holds game time still until it is dismissed.
class AssertDialog final : public Engine::Component {
public:
    using Dismissed = std::function<void(bool ignore)>;

    static void Describe(Engine::Fields<AssertDialog>& fields);

    void Show(std::string message, Dismissed dismissed);
    // Looks at the object's own active flag, which `Show` sets and `Dismiss` clears.
    bool IsVisible() const { return Object().IsActiveSelf(); }

private:
    void OnIgnorePressed() { Dismiss(true); }
    void OnClosePressed() { Dismiss(false); }
    void Dismiss(bool ignore);

    Engine::Handle<Engine::Text> m_messageText;
    Dismissed m_dismissed;
    // The time scale from before `Show`, which `Dismiss` puts back.
    float m_savedTimeScale = 1;
};

}  // namespace TQCore::Debugging
