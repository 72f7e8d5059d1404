#pragma once

#include "engine/Engine.h"

namespace Engine {
class Button;
}

namespace TQXPromo::UI {

/// Opens and closes the small panel that leads to the privacy page.
class InfoButtonController final : public Engine::Component {
public:
    static void Describe(Engine::Fields<InfoButtonController>& fields);

    void OpenPolicy();
    Engine::Button& GetPolicyClickButton() const { return *m_policyClickButton; }

private:
    Engine::Handle<Engine::SceneObject> m_policyObject;
    Engine::Handle<Engine::Button> m_policyClickButton;
    bool m_policyIsEnabled = false;
};

}  // namespace TQXPromo::UI
