/*
 * Converts positions between world, viewport, screen and canvas. World and screen positions are
 * first turned into viewport ones, so the step to canvas units is written once.
 */
#include "game/utilities/CanvasPositioningExtensions.h"

#include "engine/render/Camera.h"
#include "engine/scene/loop/Screen.h"
#include "engine/ui/Canvas.h"

namespace Trackmire {

namespace CanvasPositioningExtensions {

using Engine::Camera;
using Engine::Canvas;
using Engine::Vec2;
using Engine::Vec3;

Vec3 WorldToCanvasPosition(const Canvas& canvas, Vec3 worldPosition, const Camera* camera) {
    const Engine::Handle<const Camera> viewer = camera ? camera : Camera::Main();
    return ViewportToCanvasPosition(canvas, viewer->WorldToViewportPoint(worldPosition));
}

Vec3 ViewportToCanvasPosition(const Canvas& canvas, Vec3 viewportPosition) {
    // A viewport runs from 0 to 1, and taking off a half moves the origin to the centre: 0.75
    // across a canvas 800 wide gives 200.
    return {(Vec2(viewportPosition) - 0.5f) * canvas.Size(), 0};
}

Vec3 ScreenToCanvasPosition(const Canvas& canvas, Vec3 screenPosition) {
    return ViewportToCanvasPosition(canvas, {Vec2(screenPosition) / Engine::Screen::Size(), 0});
}

Vec3 GetRandomVisableWorldPoint(float zPos) {
    const Vec3 viewport{Engine::Random::Value(), Engine::Random::Value(), 0};
    // Only x and y are kept from the camera's answer; the depth is the caller's.
    return {Vec2(Engine::Handle(Camera::Main())->ViewportToWorldPoint(viewport)), zPos};
}

}  // namespace CanvasPositioningExtensions

}  // namespace Trackmire
