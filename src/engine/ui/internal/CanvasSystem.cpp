/*
 * Lays out the trees under the root canvases and flattens them into sorted lists for drawing.
 * Layout walks each tree twice, sizing from the leaves up and then placing from the root down.
 * Drawing walks it again through Items, which hands transform, clip, alpha and button down by
 * value, and gives each item a Painter of its own. DrawOnScreen repeats the layout first, while
 * DrawInWorld relies on one made earlier.
 */
#include "engine/ui/internal/CanvasSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Overlays.h"
#include "engine/scene/loop/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutController.h"
#include "engine/ui/raster/Painter.h"

namespace Engine {
namespace {

/// Pixels for each unit of a world canvas, whose size on the screen changes with every move of the camera.
constexpr float WORLD_RESOLUTION = 1.5f;

// T may be an interface such as ILayoutController, which does not derive from Component, so the
// enabled state is reached by a cast across the object. A T whose implementer is no Component
// would throw std::bad_cast.
template <class T>
T* Enabled(const SceneObject& object) {
    T* component = object.GetComponent<T>();
    return component && dynamic_cast<const Component&>(*component).IsEnabled() ? component : nullptr;
}

void FitTree(SceneObject& object) {
    if (!object.IsActiveSelf()) return;
    for (int i = 0; i < object.ChildCount(); ++i) FitTree(object.Child(i));
    if (auto* controller = Enabled<ILayoutController>(object)) controller->FitToContent();
}

void PlaceTree(SceneObject& object) {
    if (!object.IsActiveSelf()) return;
    // The object's own rectangle must stand before its controller shares it out; the children come
    // last, so that they start from what the controller gave them.
    if (auto* rect = object.GetComponent<RectTransform>()) rect->Place();
    if (auto* controller = Enabled<ILayoutController>(object)) controller->PlaceChildren();
    for (int i = 0; i < object.ChildCount(); ++i) PlaceTree(object.Child(i));
}

Mat4 LocalMatrix(const SceneObject& object) {
    const Mat4 placed = glm::translate(Mat4(1), object.LocalPosition()) * glm::mat4_cast(object.LocalRotation());
    return glm::scale(placed, object.LocalScale());
}

Rect Intersection(const Rect& a, const Rect& b) {
    // Without overlap the size is 0, not negative: spans 0 to 10 and 20 to 30 give 10 - 20 = -10,
    // raised to 0.
    const Vec2 min = glm::max(a.Min(), b.Min()), size = glm::max(glm::min(a.Max(), b.Max()) - min, 0.0f);
    return {min.x, min.y, size.x, size.y};
}

/// `item` comes with what the parent hands down.
void Collect(SceneObject& object, CanvasItem item, std::vector<CanvasItem>& items) {
    if (!object.IsActiveSelf()) return;
    if (const auto* canvas = object.GetComponent<Canvas>()) {
        if (!canvas->IsEnabled()) return;
        // A nested canvas keeps the depth handed down unless it overrides sorting. Even then,
        // whether it is an overlay comes from the root.
        if (canvas == item.root || canvas->OverridesSorting()) {
            item.depth = {item.root->Mode() == CanvasMode::Overlay, canvas->SortingLayer(), canvas->SortingOrder()};
        }
    }
    if (const auto* group = Enabled<CanvasGroup>(object)) {
        item.alpha *= group->Alpha();
        item.blocksRaycasts = item.blocksRaycasts && group->BlocksRaycasts();
    }
    if (Enabled<RectMask>(object)) {
        // A mask without a screen rectangle counts as empty, which hides what lies under it.
        const Rect own = Canvas::ScreenRectOf(object).value_or(Rect{});
        item.clip = Intersection(own, item.clip.value_or(own));
    }
    if (const auto* button = Enabled<Button>(object)) item.button = button;

    item.toWorld = item.toWorld * LocalMatrix(object);
    if (item.button) item.toWorld = item.toWorld * item.button->PressEffect(object);
    item.object = &object;
    item.graphic = Enabled<Graphic>(object);
    item.drawable = Enabled<ICanvasDrawable>(object);
    if (item.graphic || item.drawable) items.push_back(item);
    for (int i = 0; i < object.ChildCount(); ++i) Collect(object.Child(i), item, items);
}

/// Stays at 1 through the scales that a pop or a pulse passes, and otherwise moves in doublings.
float SteadyScale(float scale) {
    if (scale < 0.4f) return 0.5f;
    // Rounds up to a power of two: 1.5 gives 2, 2.5 gives 4, and 5 gives 8, which is cut to 4.
    return scale < 1.3f ? 1 : glm::min(std::exp2(std::ceil(std::log2(scale))), 4.0f);
}

void Draw(const CanvasItem& item, DrawList& list, Painter::Settings settings) {
    if (item.alpha <= 0 || settings.pixelsPerUnit < 0.01f) return;
    settings.alpha = item.alpha;
    settings.greyed = item.button && item.button->LooksDisabled();
    list.SetClip(item.clip);
    Guarded("painting", [&] {
        Painter painter(list, settings);
        if (item.graphic) item.graphic->Paint(painter, RectTransform::RectOf(*item.object));
        if (item.drawable) item.drawable->DrawInCanvas(list, settings.localToList, item.alpha);
    });
    // Takes the clip off again, so that it does not cut what is added to the list next.
    list.SetClip(std::nullopt);
}

}  // namespace

CanvasSystem::CanvasSystem() {
    FrameEvents::Get().Present.Add(this, &CanvasSystem::LayOut);
    Overlays::Get().DrawOnScreen.Add(this, &CanvasSystem::DrawOnScreen);
    Overlays::Get().DrawInWorld.Add(this, &CanvasSystem::DrawInWorld);
}

void CanvasSystem::LayOut() {
    for (const Canvas* canvas : m_canvases) {
        if (!canvas->IsRoot()) continue;
        FitTree(canvas->Object());
        PlaceTree(canvas->Object());
    }
}

std::vector<CanvasItem> CanvasSystem::Items() const {
    std::vector<CanvasItem> items;
    for (const Canvas* canvas : m_canvases) {
        if (!canvas->IsRoot()) continue;
        const SceneObject* parent = canvas->Object().Parent();
        Collect(canvas->Object(), {.root = canvas, .toWorld = parent ? parent->WorldMatrix() : Mat4(1)}, items);
    }
    // Has to be stable: items of equal depth keep the order of the walk, parents before children
    // and earlier siblings before later ones.
    std::ranges::stable_sort(items, {}, &CanvasItem::depth);
    return items;
}

void CanvasSystem::DrawOnScreen(DrawList& list) {
    LayOut();  // for what was posed, made or resized since the frame's own layout
    for (const CanvasItem& item : Items()) {
        if (item.root->Mode() != CanvasMode::Overlay) continue;
        const float factor = item.root->ScaleFactor();
        // The lengths of the transformed x and y axes, which rotation does not change. An object
        // scaled by (2, 1) counts as 2.
        const float scale = glm::max(glm::length(item.toWorld[0]), glm::length(item.toWorld[1]));
        Draw(item, list, {*item.root->WorldToScreen() * item.toWorld, factor * scale, factor * SteadyScale(scale)});
    }
}

void CanvasSystem::DrawInWorld(const Camera& camera, DrawList& list) {
    if (std::ranges::count(m_canvases, CanvasMode::World, &Canvas::Mode) == 0) return;
    for (const CanvasItem& item : Items()) {
        if (item.root->Mode() != CanvasMode::World || !camera.Sees(item.root->Object())) continue;
        Draw(item, list, {.localToList = item.toWorld, .resolution = WORLD_RESOLUTION, .onScreen = false});
    }
}

}  // namespace Engine
