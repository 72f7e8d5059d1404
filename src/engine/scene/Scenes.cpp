/*
 * Keeps the list of loaded scenes and changes it at two points only. Load and Unload merely record
 * a request: FinishLoads later builds the queued scenes, and FinishUnloads destroys what was
 * marked or timed. The front of the list is the active scene, so a Single load enters at the front
 * and an Additive one at the back. Objects in m_kept belong to no loaded scene and outlive every
 * replacement until DestroyEverything.
 */
#include "engine/scene/Scenes.h"

#include <algorithm>
#include <optional>

#include "engine/scene/assets/Assets.h"
#include "engine/scene/assets/TemplateBuilder.h"
#include "engine/scene/lifetime/Callback.h"
#include "engine/scene/loop/Lifecycle.h"
#include "engine/scene/loop/Time.h"

namespace Engine {
namespace {

constexpr float PROGRESS_WHEN_HELD = 0.9f;

// Refusing a slash keeps the name a single step below the two folders. "Scenes/" is tried first,
// so it wins when both folders hold the name.
std::optional<std::string> ScenePath(std::string_view name) {
    if (name.find('/') != std::string_view::npos) return std::nullopt;
    for (const char* folder : {"Scenes/", "Stages/"}) {
        std::string path = folder + std::string(name);
        if (Assets::Get().HasDocument(path)) return path;
    }
    return std::nullopt;
}

// Takes the front anew on each turn because destroying a root changes the list. The loop ends only
// because DestroyImmediately removes the object from its scene.
void DestroyObjects(Scene& scene) {
    while (!scene.roots.empty()) scene.roots.front()->DestroyImmediately();
}

}  // namespace

bool Scenes::CanLoad(std::string_view name) {
    return ScenePath(name).has_value();
}

std::shared_ptr<SceneLoad> Scenes::Load(std::string name, LoadMode mode) {
    return m_loads.emplace_back(std::make_shared<SceneLoad>(SceneLoad{std::move(name), mode}));
}

bool Scenes::Unload(std::string_view name) {
    // Skipping scenes already marked lets two calls with one name remove two copies of it.
    const auto oldest =
        std::ranges::find_if(m_loaded, [&](const Scene& scene) { return scene.name == name && !scene.unloading; });
    if (oldest == m_loaded.end()) return false;
    oldest->unloading = true;
    return true;
}

// A scene marked by Unload still counts until FinishUnloads; a queued load does not count yet.
bool Scenes::IsLoaded(std::string_view name) const {
    return std::ranges::find(m_loaded, name, &Scene::name) != m_loaded.end();
}

std::vector<SceneObject*> Scenes::Roots() const {
    std::vector<SceneObject*> roots;
    for (const Scene& scene : m_loaded) {
        for (const auto& root : scene.roots) roots.push_back(root.get());
    }
    for (const auto& root : m_kept.roots) roots.push_back(root.get());
    return roots;
}

// Searches breadth first through active objects, so a match nearer the top wins. For "A/B", each
// object named A is asked for "B", and the search goes on if that A has no active B. The queue
// grows while it is read, hence the index in place of an iterator.
SceneObject* Scenes::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    std::vector<SceneObject*> queue = Roots();
    for (size_t next = 0; next < queue.size(); ++next) {
        SceneObject* object = queue[next];
        if (!object->IsActiveSelf()) continue;
        if (object->Name() == path.substr(0, slash)) {
            SceneObject* found = slash == std::string_view::npos ? object : object->Find(path.substr(slash + 1));
            if (found && found->IsActiveInHierarchy()) return found;
        }
        for (int i = 0; i < object->ChildCount(); ++i) queue.push_back(&object->Child(i));
    }
    return nullptr;
}

void Scenes::DestroyAfter(SceneObject& object, float delay) {
    m_timedDestructions.push_back({&object, Time::GameTime() + delay});
}

void Scenes::FinishLoads() {
    // Walks a copy, since activation may queue further loads. Those are not done yet, so they
    // survive the erase below and wait for the next call.
    for (const auto& load : std::vector(m_loads)) {
        load->progress = PROGRESS_WHEN_HELD;
        if (!load->allowActivation) continue;
        Guarded("loading a scene", [&] { Activate(*load); });
        load->progress = 1;
        load->done = true;
    }
    std::erase_if(m_loads, [](const auto& load) { return load->done; });
}

void Scenes::Activate(const SceneLoad& load) {
    const std::optional<std::string> path = ScenePath(load.name);
    if (!path) throw AssetError("there is no scene named \"" + load.name + "\"");
    // Built before the list is touched, so a missing or faulty file throws while the old scenes
    // are still whole.
    TemplateBuilder built(*path);

    Scene& scene = load.mode == LoadMode::Single ? m_loaded.emplace_front() : m_loaded.emplace_back();
    scene.name = load.name;
    if (load.mode == LoadMode::Single) {
        // With A and B loaded, the list is now new, A, B; B goes first, then A. The new scene is
        // already in front, so there is an active scene throughout.
        for (; m_loaded.size() > 1; m_loaded.pop_back()) DestroyObjects(m_loaded.back());
        Time::Get().m_sceneLoadTime = Time::GameTime();
    }
    built.PlaceAsScene(scene);
}

void Scenes::FinishUnloads() {
    std::erase_if(m_timedDestructions, [](const TimedDestruction& timed) {
        if (Time::GameTime() < timed.gameTime) return false;
        // The object may have been destroyed before its time; the entry is dropped either way.
        if (timed.object) timed.object->Destroy();
        return true;
    });
    for (Scene& scene : m_loaded) {
        if (scene.unloading) DestroyObjects(scene);
    }
    // A scene that gets marked after the loop has passed it still has roots, and stays until the
    // next call.
    std::erase_if(m_loaded, [](const Scene& scene) { return scene.unloading && scene.roots.empty(); });
    // ActiveScene reads the front unchecked, so an unnamed scene stands in when the last one goes.
    if (m_loaded.empty()) m_loaded.emplace_back();
}

// Repeats until no root is left, because destroying one object may create another.
void Scenes::DestroyEverything() {
    // The objects kept across loads are the managers, which the others may need to the last.
    while (!Roots().empty()) {
        for (Scene& scene : m_loaded) DestroyObjects(scene);
        DestroyObjects(m_kept);
    }
    Lifecycle::Get().FinishDestruction();
}

}  // namespace Engine
