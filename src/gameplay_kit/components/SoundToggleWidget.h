#pragma once

#include "engine/Engine.h"

namespace TQGameplay {

/// One switch for music and sound effects together.
class SoundToggleWidget final : public Engine::Component {
public:
    static void Describe(Engine::Fields<SoundToggleWidget>& fields);

    void OnMusicTooglePressed();

private:
    void OnFirstFrame() override { Refresh(); }
    void Refresh() const;

    Engine::Handle<Engine::SceneObject> m_on;
    Engine::Handle<Engine::SceneObject> m_off;
};

}  // namespace TQGameplay
