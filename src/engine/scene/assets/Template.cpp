/*
 * Hands each instantiation to a fresh TemplateBuilder, and checks a template's path when it is
 * read from JSON.
 */
#include "engine/scene/assets/Template.h"

#include "engine/scene/assets/TemplateBuilder.h"
#include "engine/scene/lifetime/TypeName.h"

namespace Engine {

SceneObject& Template::Instantiate(SceneObject* parent) const {
    return TemplateBuilder(m_path).Place(parent, std::nullopt);
}

SceneObject& Template::Instantiate(Vec3 position, const Quat& rotation, SceneObject* parent) const {
    return TemplateBuilder(m_path).Place(parent, TemplateBuilder::Pose{position, rotation});
}

void Template::RejectInstance(SceneObject& object, const std::type_info& wanted) const {
    // The object is already placed and the caller gets no reference to it, so it would stay behind
    // if it were not destroyed before the throw.
    object.DestroyImmediately();
    throw AssetError(m_path + ".json: the top object has no " + TypeName(wanted));
}

void ReadField(const Platform::Json& json, Template& value, const FieldContext&) {
    const auto* path = json.If<std::string>();
    if (!json.IsNull() && !(path && Assets::Get().HasDocument(*path))) ThrowExpected("the path of a template", json);
    value = path ? Template(*path) : Template();
}

}  // namespace Engine
