/*
 * Finds interface objects by name or path and presses, checks or reads them as a player would.
 * FindActive gathers the active matches, and MiddleOf gives the point on the screen where one can
 * be touched. Press, IsShowing and TextOf then go through the matches until one serves.
 */
#include "engine/scene/Scenes.h"
#include "engine/scene/loop/Screen.h"
#include "engine/ui/UI.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Engine;

void CollectNamed(SceneObject& object, std::string_view name, std::vector<SceneObject*>& found) {
    // An inactive object cuts off its whole subtree. A match does not end the search, so an object
    // of the same name below it is found too.
    if (!object.IsActiveInHierarchy()) return;
    if (object.Name() == name) found.push_back(&object);
    for (SceneObject* child : object.Children()) CollectNamed(*child, name, found);
}

/// The last in the hierarchy comes first, as it is the one in front.
std::vector<SceneObject*> FindActive(std::string_view path) {
    // Positions are read from the rectangles later, so pending layout changes must be applied
    // first.
    Canvas::ForceLayout();
    std::vector<SceneObject*> found;
    const size_t slash = path.rfind('/');
    const bool nested = slash != std::string_view::npos;
    // "Shop/Row/Buy" first finds "Shop/Row", which in turn first finds "Shop". The last part may
    // then lie at any depth below a scope, not just among its children.
    for (SceneObject* scope : nested ? FindActive(path.substr(0, slash)) : Scenes::Get().Roots()) {
        CollectNamed(*scope, nested ? path.substr(slash + 1) : path, found);
    }
    std::ranges::reverse(found);
    return found;
}

/// None when the middle is off the screen or the object has no extent.
std::optional<Vec2> MiddleOf(const SceneObject& object) {
    const auto rect = Canvas::ScreenRectOf(object);
    const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
    if (!rect || object.WorldScale().x == 0 || !screen.Contains(rect->Center())) return std::nullopt;
    return rect->Center();
}

// An alpha of 0 on any ancestor's group hides the object, so the check climbs to the root.
bool IsFadedOut(const SceneObject& object) {
    const auto* group = object.GetComponent<CanvasGroup>();
    return (group && group->Alpha() == 0) || (object.Parent() && IsFadedOut(*object.Parent()));
}

}  // namespace

void SteppedTest::Press(std::string_view name) {
    std::string problem = "is not active";
    for (const SceneObject* object : FindActive(name)) {
        const auto middle = MiddleOf(*object);
        const SceneObject* hit = middle ? EventSystem::Raycast(*middle) : nullptr;
        // A hit on a descendant counts, such as a label on its button. Otherwise the next match is
        // tried, and a failure reports the problem of the last one.
        if (hit && hit->IsWithin(*object)) return Tap(*middle);
        problem = !middle ? "is off the screen" : hit ? "is covered by " + hit->Path() : "takes no presses";
    }
    ADD_FAILURE() << name << " " << problem;
}

// Unlike Press, this does not cast a ray, so an object covered by another still counts as showing.
bool SteppedTest::IsShowing(std::string_view name) {
    return std::ranges::any_of(FindActive(name),
                               [](const SceneObject* object) { return MiddleOf(*object) && !IsFadedOut(*object); });
}

std::string SteppedTest::TextOf(std::string_view name) {
    for (const SceneObject* object : FindActive(name)) {
        if (const auto* text = object->GetComponentInChildren<Text>()) return text->GetText();
    }
    ADD_FAILURE() << "there is no active text in " << name;
    return {};
}

}  // namespace Testing
