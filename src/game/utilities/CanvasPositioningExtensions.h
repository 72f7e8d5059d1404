#pragma once

#include "engine/math/Math.h"

namespace Engine {
class Camera;
class Canvas;
}  // namespace Engine

namespace Trackmire {

/// A canvas position is in canvas units from the canvas's centre.
namespace CanvasPositioningExtensions {

/// Without a camera, through the main one.
Engine::Vec3 WorldToCanvasPosition(const Engine::Canvas& canvas, Engine::Vec3 worldPosition,
                                   const Engine::Camera* camera = nullptr);
Engine::Vec3 ViewportToCanvasPosition(const Engine::Canvas& canvas, Engine::Vec3 viewportPosition);
Engine::Vec3 ScreenToCanvasPosition(const Engine::Canvas& canvas, Engine::Vec3 screenPosition);
Engine::Vec3 GetRandomVisableWorldPoint(float zPos);

}  // namespace CanvasPositioningExtensions

}  // namespace Trackmire
