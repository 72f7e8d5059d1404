#pragma once

#include "engine/Engine.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Trackmire {

/// Shows the equipped hit effect, and steps through the owned ones. It is hidden until there are two.
class SwapCosmeticsButton final : public Engine::Component {
public:
    static void Describe(Engine::Fields<SwapCosmeticsButton>& fields);

    void Config() const;
    void ConfigVisualDisplay() const;
    void OnPress();

private:
    void OnFirstFrame() override;

    Engine::Handle<Engine::SceneObject> m_button;
    Engine::Handle<Engine::Text> m_unlockNumber;
    Engine::Handle<Engine::Image> m_displayImage;
};

}  // namespace Trackmire
