#pragma once

#include "engine/Engine.h"

namespace TQXPromo::UI {

/// The sound switch of a stage. It starts on.
class AdAudioController final : public Engine::Component {
public:
    static void Describe(Engine::Fields<AdAudioController>& fields);

    void ToggleAudio();

private:
    Engine::Handle<Engine::SceneObject> m_AudioOnGB;
    Engine::Handle<Engine::SceneObject> m_AudioOffGB;
    bool m_isAudioEnabled = true;
};

}  // namespace TQXPromo::UI
