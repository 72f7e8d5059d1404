#pragma once

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/lifetime/AppState.h"

namespace Engine {

struct Scene {
    std::string name;
    std::vector<std::unique_ptr<SceneObject>> roots;
    bool unloading = false;
};

enum class LoadMode { Single, Additive };

/// A scene on its way. While activation is not allowed it stays at a progress of 0.9.
struct SceneLoad {
    std::string name;
    LoadMode mode = LoadMode::Single;
    bool allowActivation = true;
    float progress = 0;
    bool done = false;
};

/// The loaded scenes. A scene is the file of its name under "Scenes" or "Stages".
class Scenes : public AppState<Scenes> {
public:
    /// A name is only ever looked up among the shipped scenes, so it may come from anywhere.
    static bool CanLoad(std::string_view name);

    /// The scene appears whole at the start of the next frame. One that is unknown or faulty is logged, and its load
    /// ends with nothing changed.
    std::shared_ptr<SceneLoad> Load(std::string name, LoadMode mode);
    /// Removes the oldest scene of that name at the end of the frame; false when there is none.
    bool Unload(std::string_view name);
    bool IsLoaded(std::string_view name) const;
    /// The scene that last replaced the others. New top-level objects go into it.
    const std::string& ActiveSceneName() const { return m_loaded.front().name; }

    std::vector<SceneObject*> Roots() const;
    /// The first active object of that name, or "Name/Descendant".
    SceneObject* Find(std::string_view path) const;

    template <class T>
    std::vector<T*> FindComponents(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> found;
        for (const SceneObject* root : Roots()) {
            if (inactive == Inactive::Skip && !root->IsActiveSelf()) continue;
            const std::vector<T*> under = root->GetComponentsInChildren<T>(inactive);
            found.insert(found.end(), under.begin(), under.end());
        }
        return found;
    }

    template <class T>
    T* FindComponent(Inactive inactive = Inactive::Skip) const {
        const std::vector<T*> found = FindComponents<T>(inactive);
        return found.empty() ? nullptr : found.front();
    }

private:
    friend class Runtime;
    friend class SceneObject;
    friend class TemplateBuilder;

    struct TimedDestruction {
        Handle<SceneObject> object;
        double gameTime;
    };

    Scene& ActiveScene() { return m_loaded.front(); }
    void DestroyAfter(SceneObject& object, float delay);
    void FinishLoads();
    void Activate(const SceneLoad& load);
    void FinishUnloads();
    void DestroyEverything();

    std::list<Scene> m_loaded = std::list<Scene>(1);  // never empty
    Scene m_kept;
    std::vector<std::shared_ptr<SceneLoad>> m_loads;
    std::vector<TimedDestruction> m_timedDestructions;
};

}  // namespace Engine
