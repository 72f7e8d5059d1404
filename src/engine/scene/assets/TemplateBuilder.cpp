/*
 * Builds a detached tree from a cached blueprint, then moves it under a parent or into a scene.
 * The constructor makes the objects and components first and reads their fields second; Place or
 * PlaceAsScene then takes the tree out of m_root, so a builder serves one placement. Components
 * are woken last, when the tree is where it belongs.
 */
#include "engine/scene/assets/TemplateBuilder.h"

#include <fmt/format.h>

#include "engine/scene/Scenes.h"
#include "engine/scene/assets/ComponentRegistry.h"
#include "engine/scene/loop/Lifecycle.h"

namespace Engine {

TemplateBuilder::TemplateBuilder(const std::string& path) {
    const auto blueprint = LoadAsset<Blueprint>(path);
    std::vector<Unread> unread;
    m_root = Build(*blueprint, unread);

    // Fields last, as they may refer to any object or component of the file.
    for (const auto& [component, part] : unread) {
        try {
            // The table's entries cast from void* straight to the concrete class, so they need the
            // address of the complete object. A Component* may point elsewhere inside it;
            // dynamic_cast<void*> finds the start.
            part->type->fields().Read(dynamic_cast<void*>(component), part->fields, {&component->Object()});
        } catch (const AssetError& error) {
            throw AssetError(
                fmt::format("{}.json: {}: {}: {}", path, component->Object().Path(), part->key, error.what()));
        }
    }
}

SceneObject& TemplateBuilder::Place(SceneObject* parent, const std::optional<Pose>& worldPose) {
    if (parent && !parent->IsAlive()) throw std::logic_error("cannot instantiate under a destroyed object");
    SceneObject& root = SceneObject::Attach(std::move(m_root), parent, &Scenes::Get().ActiveScene(), Keep::LocalPose);
    if (worldPose) {
        root.SetPosition(worldPose->position);
        root.SetRotation(worldPose->rotation);
    }
    // Comes after the pose, so that hooks run here find the object at its final position.
    root.RefreshActivity();
    return root;
}

void TemplateBuilder::PlaceAsScene(Scene& scene) {
    SceneObject::Owned roots;
    if (m_root->m_components.empty()) {
        // The top object stays behind with its own pose and active flag. Its children keep their
        // local poses, so a top at x = 5 does not shift them.
        roots = std::exchange(m_root->m_children, {});
    } else {
        roots.push_back(std::move(m_root));
    }

    // Gathered over all roots before the first Refresh, so a component that wakes early can
    // already find the objects of later roots.
    std::vector<Component*> waking;
    for (auto& root : roots) {
        SceneObject::Attach(std::move(root), nullptr, &scene, Keep::LocalPose).SpreadActivity(waking);
    }
    for (Component* component : waking) Lifecycle::Get().Refresh(*component);
}

std::unique_ptr<SceneObject> TemplateBuilder::Build(const Blueprint& blueprint, std::vector<Unread>& unread) {
    std::unique_ptr<SceneObject> object(new SceneObject);
    object->m_name = blueprint.name;
    object->m_tag = blueprint.tag;
    object->m_activeSelf = blueprint.active;
    object->SetLayer(blueprint.layer);
    object->SetLocalPosition(blueprint.position);
    object->SetLocalRotation(blueprint.rotation);
    object->SetLocalScale(blueprint.scale);

    for (const Blueprint::Part& part : blueprint.components) {
        Component& component = object->AddComponent(part.type->create());
        component.SetEnabled(part.enabled);
        // Points into the blueprint, which the constructor's shared_ptr keeps alive until the
        // fields are read.
        unread.push_back({&component, &part});
    }
    for (const Blueprint& child : blueprint.children) {
        SceneObject::Attach(Build(child, unread), object.get(), nullptr, Keep::LocalPose);
    }
    return object;
}

}  // namespace Engine
