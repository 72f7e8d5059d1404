/*
 * Gives an object the size of its content in the directions that the fit names, and keeps its
 * present size in the other.
 */
#include "engine/ui/layout/LayoutController.h"

#include "engine/ui/RectTransform.h"

namespace Engine {

void ILayoutController::Resize(SceneObject& object, Fit fit, Vec2 content) {
    if (fit == Fit::None) return;
    RectTransform& rect = RectTransform::Of(object);
    const Vec2 size = rect.Size();
    rect.SetSize({fit == Fit::Height ? size.x : content.x, fit == Fit::Width ? size.y : content.y});
}

}  // namespace Engine
