#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "platform/data/Json.h"

namespace Engine {

struct Scene;

/// Whether a search also looks at objects that are not active in the hierarchy.
enum class Inactive { Skip, Include };

/// What stays as it is when an object gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// A named node of a scene. It owns its components and its children.
class SceneObject final : public Tracked, public Transform {
public:
    /// An empty, active object under `parent`, or at the top of the active scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

    /// With everything under it, at the end of the frame or after `delay` seconds of game time.
    void Destroy();
    void Destroy(float delay);
    void DestroyImmediately();
    /// Lets the object outlive its scene, together with the whole tree that it is in.
    void KeepAcrossLoads();

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    /// The names from the top of the scene down, joined by "/".
    std::string Path() const;
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    /// From 0 to 31; bit `layer` of a mask selects it.
    int Layer() const { return m_layer; }
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);

    bool IsActiveSelf() const { return m_activeSelf; }
    bool IsActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    SceneObject* Parent() const { return m_parent; }
    /// The object becomes the last child. Without a parent it stays in the scene that it was in.
    void SetParent(SceneObject* parent, Keep keep = Keep::WorldPose);
    /// Whether this is `ancestor` or lies under it.
    bool IsWithin(const SceneObject& ancestor) const;
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    SceneObject& Child(int index) const { return *m_children.at(static_cast<size_t>(index)); }
    /// A copy, so the tree may change while it is walked.
    std::vector<SceneObject*> Children() const;
    int SiblingIndex() const;
    /// An index past the end makes it the last.
    void SetSiblingIndex(int index);
    /// The nearest descendant of that name, active or not. In "A/B", B is looked for in the same way under A.
    SceneObject* Find(std::string_view path) const;

    /// On an active object the created and enabled hooks run inside the call.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& AddComponent(std::unique_ptr<Component> component);

    /// In all lookups `T` may be a base class or an interface.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : m_components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }

    /// On this object or the nearest ancestor that has one.
    template <class T>
    T* GetComponentInParent() const {
        T* own = GetComponent<T>();
        return own || !m_parent ? own : m_parent->GetComponentInParent<T>();
    }

    /// On this object and its descendants, depth first.
    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> found;
        for (const SceneObject* object : Tree(inactive)) object->Collect(found);
        return found;
    }

    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        for (const SceneObject* object : Tree(inactive)) {
            if (T* match = object->GetComponent<T>()) return match;
        }
        return nullptr;
    }

    /// Calls the named operation on every component here that declares it; false when none does.
    bool SendMessage(std::string_view operation, const Platform::Json& argument = {});

private:
    friend class Lifecycle;
    friend class Scenes;
    friend class TemplateBuilder;

    using Owned = std::vector<std::unique_ptr<SceneObject>>;

    SceneObject() = default;

    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (const auto& component : m_components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
    }

    std::vector<const SceneObject*> Tree(Inactive inactive) const;
    Owned& Siblings() const;
    Scene& OwningScene() const;
    std::unique_ptr<SceneObject> Detach();
    static SceneObject& Attach(std::unique_ptr<SceneObject> object, SceneObject* parent, Scene* scene, Keep keep);
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void InvalidateChildren() override;

    std::string m_name;
    std::string m_tag;
    SceneObject* m_parent = nullptr;
    Scene* m_scene = nullptr;  // set for top-level objects only
    Owned m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_destroying = false;
};

}  // namespace Engine
