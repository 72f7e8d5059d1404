#pragma once

#include "crosspromotion/stages/XPromoOverlayState.h"

namespace Engine {
class AudioSource;
}

namespace TQXPromo::UI {

/// An MP4 video, stretched over the screen and looped until a timer or a button ends the stage.
class XPromoVideoState final : public XPromoOverlayState {
public:
    explicit XPromoVideoState(StageSetup setup) : XPromoOverlayState(std::move(setup), "Video State GB") {}

private:
    void CreateContent(Engine::SceneObject& overlay) override;
    void OnAudioOnOff(bool audioEnabled);

    Engine::Handle<Engine::AudioSource> m_sound;
};

}  // namespace TQXPromo::UI
