/*
 * Sets the active state of each child in one pass.
 */
#include "game/stage/look/ShowOnlyChild.h"

#include "engine/scene/SceneObject.h"

namespace Trackmire {

void ShowOnlyChild(const Engine::SceneObject& parent, std::optional<int> index) {
    const int count = parent.ChildCount();
    // With 3 children index 5 shows child 2. Without children the loop, and so the division, never
    // runs.
    for (int i = 0; i < count; ++i) parent.Child(i).SetActive(index && *index % count == i);
}

}  // namespace Trackmire
