/*
 * Keeps the object tree: who owns whom, in what order, and which objects are active. An object is
 * owned by its parent's child list or, at the top, by its scene's roots; Siblings picks the right
 * one. Moves go through Detach and then Attach, which hand the owning pointer over. Whatever can
 * change activity ends in RefreshActivity, which updates the cached flags down the tree and then
 * has Lifecycle refresh the components concerned.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/scene/Scenes.h"
#include "engine/scene/assets/ComponentRegistry.h"
#include "engine/scene/loop/Lifecycle.h"

namespace Engine {
namespace {

constexpr int LAYER_COUNT = 32;

// Searches level by level, so a shallower match wins over a deeper one, and the root itself is not
// compared. The queue is walked by index because it grows during the loop, which would invalidate
// iterators.
SceneObject* FindDescendant(const SceneObject& root, std::string_view name) {
    std::vector<const SceneObject*> queue{&root};
    for (size_t next = 0; next < queue.size(); ++next) {
        for (int i = 0; i < queue[next]->ChildCount(); ++i) {
            SceneObject& child = queue[next]->Child(i);
            if (child.Name() == name) return &child;
            queue.push_back(&child);
        }
    }
    return nullptr;
}

}  // namespace

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    std::unique_ptr<SceneObject> created(new SceneObject);
    created->m_name = std::move(name);
    SceneObject& object = Attach(std::move(created), parent, &Scenes::Get().ActiveScene(), Keep::LocalPose);
    // A new object starts with its hierarchy flag off; this turns it on unless the parent is
    // inactive.
    object.RefreshActivity();
    return object;
}

void SceneObject::Destroy() {
    Lifecycle::Get().DestroyLater(*this);
}

void SceneObject::Destroy(float delay) {
    Scenes::Get().DestroyAfter(*this, delay);
}

void SceneObject::DestroyImmediately() {
    Lifecycle::Get().DestroyNow(*this);
}

void SceneObject::KeepAcrossLoads() {
    // Only a top-level object can change scenes, so the call climbs to the top and the whole tree
    // moves.
    if (m_parent) return m_parent->KeepAcrossLoads();
    Scene& kept = Scenes::Get().m_kept;
    if (IsAlive() && m_scene != &kept) Attach(Detach(), nullptr, &kept, Keep::LocalPose);
}

std::string SceneObject::Path() const {
    return m_parent ? m_parent->Path() + "/" + m_name : m_name;
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= LAYER_COUNT) throw std::out_of_range("a layer lies between 0 and 31");
    m_layer = layer;
}

void SceneObject::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (const auto& child : m_children) child->SetLayerRecursively(layer);
}

void SceneObject::SetActive(bool active) {
    m_activeSelf = active;
    RefreshActivity();
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    if (parent == m_parent || !IsAlive()) return;
    // Putting an object under itself or its own descendant would close a loop and cut the branch
    // off from its scene.
    if (parent && (parent->IsWithin(*this) || !parent->IsAlive())) {
        throw std::logic_error("cannot put " + Path() + " under " + parent->Path());
    }
    // Must be read before Detach, which clears both the parent and the scene that lead to it.
    Scene& scene = OwningScene();
    Attach(Detach(), parent, &scene, keep);
    // The old flag survives the move, so going from one active parent to another refreshes no
    // components.
    RefreshActivity();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> children;
    children.reserve(m_children.size());
    for (const auto& child : m_children) children.push_back(child.get());
    return children;
}

int SceneObject::SiblingIndex() const {
    const Owned& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &Owned::value_type::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    Owned& siblings = Siblings();
    const auto from = siblings.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*from);
    siblings.erase(from);
    // The index counts the siblings without this object: moving A to 2 in A, B, C, D gives B, C,
    // A, D.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

// Takes the path one name at a time and does not go back: if the nearest A has no B below it,
// "A/B" yields null even when another A has one. Without a slash, substr(0, npos) is the whole
// path.
SceneObject* SceneObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    SceneObject* first = FindDescendant(*this, path.substr(0, slash));
    return first && slash != std::string_view::npos ? first->Find(path.substr(slash + 1)) : first;
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
    if (!IsAlive()) throw std::logic_error("cannot add a component to the destroyed " + m_name);
    // Has to precede Refresh, as hooks may call Object(), which dereferences this pointer.
    component->m_object = this;
    Component& added = *m_components.emplace_back(std::move(component));
    // On an inactive object this waits until RefreshActivity finds that the object has become
    // active.
    if (m_activeInHierarchy) Lifecycle::Get().Refresh(added);
    return added;
}

bool SceneObject::SendMessage(std::string_view operation, const Platform::Json& argument) {
    bool received = false;
    // GetComponents returns a separate list, so an operation may add components here without
    // upsetting the loop.
    for (Component* component : GetComponents<Component>()) {
        // `|=` does not short-circuit, so later components still get the call after one has taken
        // it.
        if (component->IsAlive()) received |= CallOperation(*component, operation, argument);
    }
    return received;
}

// Lists parents before their children using a stack. Children are pushed in reverse so that the
// first is popped first: with children A and B, and C under A, the order is this, A, C, B. This
// object is included even if inactive. Testing m_activeSelf is enough for the rest, since nothing
// below a skipped child is visited.
std::vector<const SceneObject*> SceneObject::Tree(Inactive inactive) const {
    std::vector<const SceneObject*> tree, pending{this};
    while (!pending.empty()) {
        const SceneObject* object = tree.emplace_back(pending.back());
        pending.pop_back();
        for (auto child = object->m_children.rbegin(); child != object->m_children.rend(); ++child) {
            if (inactive == Inactive::Include || (*child)->m_activeSelf) pending.push_back(child->get());
        }
    }
    return tree;
}

SceneObject::Owned& SceneObject::Siblings() const {
    return m_parent ? m_parent->m_children : OwningScene().roots;
}

// Only top-level objects hold a scene, so the search climbs to the top. It throws for a tree that
// is detached at that moment.
Scene& SceneObject::OwningScene() const {
    if (m_parent) return m_parent->OwningScene();
    if (!m_scene) throw std::logic_error(m_name + " is in no scene");
    return *m_scene;
}

// The caller receives ownership and must keep the result, or the object and its subtree are
// deleted. Siblings and SiblingIndex depend on the parent and scene, so these are cleared last.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    Owned& siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    m_parent = nullptr;
    m_scene = nullptr;
    return self;
}

SceneObject& SceneObject::Attach(std::unique_ptr<SceneObject> object, SceneObject* parent, Scene* scene, Keep keep) {
    object->m_parent = parent;
    // Keeps the rule that an object has a parent or a scene, not both. It must be set before
    // Siblings is called, which uses it to choose the list.
    object->m_scene = parent ? nullptr : scene;
    object->SetParentTransform(parent, keep == Keep::WorldPose);
    Owned& siblings = object->Siblings();
    return *siblings.emplace_back(std::move(object));
}

void SceneObject::RefreshActivity() {
    // All flags first, then the hooks, so that a hook sees the whole tree as it now is.
    std::vector<Component*> affected;
    SpreadActivity(affected);
    for (Component* component : affected) Lifecycle::Get().Refresh(*component);
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    // A top-level object counts as active only while it is in a scene.
    const bool active = m_activeSelf && IsAlive() && (m_parent ? m_parent->m_activeInHierarchy : m_scene != nullptr);
    // The flags below depend on this one, so if it is unchanged the branch can be left alone.
    // Switching on a child of an inactive parent therefore ends here.
    if (std::exchange(m_activeInHierarchy, active) == active) return;
    // Own components go in before those of the children, which gives the parents-first order of
    // the hooks.
    for (const auto& component : m_components) affected.push_back(component.get());
    for (const auto& child : m_children) child->SpreadActivity(affected);
}

// A child's world pose builds on this object's, so a change here makes it stale.
void SceneObject::InvalidateChildren() {
    for (const auto& child : m_children) child->InvalidateWorldPose();
}

}  // namespace Engine
