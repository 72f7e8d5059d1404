#pragma once

#include <string>

#include "engine/scene/Scenes.h"

namespace TQGameplay::SceneHelper {

/// Loads the active scene again, in place of all that are loaded.
void ReloadScene();
/// False when no such scene is shipped.
bool LoadSceneByName(const std::string& name, Engine::LoadMode mode);
bool IsSceneValid(const std::string& name);
/// False when no such scene is loaded.
bool UnloadScene(const std::string& name);

}  // namespace TQGameplay::SceneHelper
