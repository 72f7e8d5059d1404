/*
 * Forwards loading, reloading and unloading of scenes by name to the engine's Scenes.
 */
#include "gameplay_kit/scenario/SceneHelper.h"

namespace TQGameplay::SceneHelper {

using Engine::Scenes;

void ReloadScene() {
    Scenes::Get().Load(Scenes::Get().ActiveSceneName(), Engine::LoadMode::Single);
}

bool LoadSceneByName(const std::string& name, Engine::LoadMode mode) {
    // The check comes first, so a name that cannot be loaded is not passed to Load.
    if (!IsSceneValid(name)) return false;
    Scenes::Get().Load(name, mode);
    return true;
}

bool IsSceneValid(const std::string& name) {
    return Scenes::CanLoad(name);
}

bool UnloadScene(const std::string& name) {
    return Scenes::Get().Unload(name);
}

}  // namespace TQGameplay::SceneHelper
