#pragma once

#include "engine/Engine.h"

namespace Trackmire {

/// Opens the game's debug page when F12 is pressed, in a debug build only; a release build has no way to it.
class ProjectDebugPageCreator final : public Engine::Component {
public:
#ifdef NDEBUG
    static constexpr bool DEBUG_BUILD = false;
#else
    static constexpr bool DEBUG_BUILD = true;
#endif

    static void Describe(Engine::Fields<ProjectDebugPageCreator>& fields);

private:
    void Update() override;

    Engine::Template m_debugPage;
    Engine::Handle<Engine::SceneObject> m_shown;
};

}  // namespace Trackmire
