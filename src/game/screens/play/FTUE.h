#pragma once

#include "engine/Engine.h"

namespace Trackmire {

/// A tutorial panel, whose continue button stays hidden until its animation has shown the lesson.
class FTUE final : public Engine::Component {
public:
    static void Describe(Engine::Fields<FTUE>& fields);

    void EnableContinueButton() { m_continueButton->SetActive(true); }

private:
    void OnEnabled() override { m_continueButton->SetActive(false); }

    Engine::Handle<Engine::SceneObject> m_continueButton;
};

}  // namespace Trackmire
