#pragma once

#include <string_view>

#include "engine/scene/SceneObject.h"

namespace TransformExtensions {

void SetLayer(Engine::SceneObject& object, int layer, bool includeInactive, bool withChildren);
/// By a name from the "Layers" document. Throws AssetError for any other.
void SetLayer(Engine::SceneObject& object, std::string_view layerName, bool includeInactive, bool withChildren);

}  // namespace TransformExtensions
