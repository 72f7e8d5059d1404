/*
 * Moves an object, and on request its descendants, to a render layer given by number or by name.
 */
#include "crosspromotion/controls/TransformExtensions.h"

#include "engine/scene/assets/Assets.h"

namespace TransformExtensions {

void SetLayer(Engine::SceneObject& object, int layer, bool includeInactive, bool withChildren) {
    object.SetLayer(layer);
    if (!withChildren) return;
    for (Engine::SceneObject* child : object.Children()) {
        // An inactive child that is left out takes its whole subtree with it. The object first
        // passed in is set whether it is active or not.
        if (includeInactive || child->IsActiveInHierarchy()) SetLayer(*child, layer, includeInactive, true);
    }
}

void SetLayer(Engine::SceneObject& object, std::string_view layerName, bool includeInactive, bool withChildren) {
    const auto layers = Engine::Assets::Get().Document("Layers");
    const Platform::Json* entry = layers->Find(layerName);
    // An entry that is not an integer is treated like a missing one.
    const int32_t* layer = entry ? entry->If<int32_t>() : nullptr;
    if (!layer) throw Engine::AssetError("Layers.json has no layer " + std::string(layerName));
    SetLayer(object, *layer, includeInactive, withChildren);
}

}  // namespace TransformExtensions
