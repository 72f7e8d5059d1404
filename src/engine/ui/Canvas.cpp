/*
 * Maps canvases to the screen and registers them with CanvasSystem while they are enabled. The
 * outermost canvas decides the mode and the reference resolution for those nested in it. Overlay
 * canvases are scaled around the middle of the screen, and the others go through the main camera.
 */
#include "engine/ui/Canvas.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/scene/loop/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/internal/CanvasSystem.h"
#include "engine/ui/internal/ScreenQuad.h"

namespace Engine {
namespace {

Mat4 MoveAndScale(Vec2 origin, Vec2 scale) {
    return glm::scale(glm::translate(Mat4(1), Vec3(origin, 0)), Vec3(scale, 1));
}

}  // namespace

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(CanvasScaler);

void CanvasScaler::Describe(Fields<CanvasScaler>& fields) {
    fields.Field("referenceResolution", &CanvasScaler::m_referenceResolution);
}

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Field("mode", &Canvas::m_mode)
        .Field("sortingLayer", &Canvas::m_sortingLayer)
        .Field("sortingOrder", &Canvas::m_sortingOrder)
        .Field("overrideSorting", &Canvas::m_overrideSorting);
}

Canvas* Canvas::RootOf(const SceneObject& object) {
    // Ancestors are asked first, so the outermost canvas wins, and the object's own counts only
    // when there is none above.
    Canvas* outer = object.Parent() ? RootOf(*object.Parent()) : nullptr;
    return outer ? outer : object.GetComponent<Canvas>();
}

Vec2 Canvas::ReferenceResolution() const {
    const auto* scaler = RootOf(Object())->Object().GetComponent<CanvasScaler>();
    return scaler ? scaler->ReferenceResolution() : CanvasScaler::DEFAULT_RESOLUTION;
}

float Canvas::ScaleFactor() const {
    // The smaller ratio lets the whole reference area fit: with a reference of 1080 by 1920, a
    // screen of 540 by 1200 gives 0.5 and 0.625, so 0.5 is used. The lower bound of one pixel
    // keeps an empty screen from giving a scale of 0.
    const Vec2 ratio = glm::max(Screen::Size(), 1.0f) / ReferenceResolution();
    return glm::min(ratio.x, ratio.y);
}

Vec2 Canvas::Size() const {
    return RectTransform::RectOf(Object()).Size();
}

std::optional<Mat4> Canvas::WorldToScreen() const {
    if (RootOf(Object())->m_mode == CanvasMode::Overlay)
        return MoveAndScale(Screen::Size() / 2.0f, Vec2(ScaleFactor()));
    const Camera* camera = Camera::Main();
    // Without a main camera there is no mapping, so callers must handle the empty result.
    if (!camera) return std::nullopt;
    // The projection yields coordinates from -1 to 1, so half the pixel size as scale and the
    // centre as origin put 1 on the edge of the camera's rectangle.
    return MoveAndScale(camera->PixelRect().Center(), camera->PixelRect().Size() / 2.0f) * camera->ViewProjection();
}

std::optional<Rect> Canvas::ScreenRectOf(const SceneObject& object) {
    const auto quad = ScreenQuad::Of(object);
    return quad ? std::optional(quad->Bounds()) : std::nullopt;
}

void Canvas::ForceLayout() {
    CanvasSystem::Get().LayOut();
}

void Canvas::OnEnabled() {
    CanvasSystem::Get().Add(*this);
    EventSystem::Get();  // starts listening to the pointer
}

void Canvas::OnDisabled() {
    CanvasSystem::Get().Remove(*this);
}

}  // namespace Engine
