/*
 * Fits the viewport to TARGET_ASPECT, width over height, once on the first frame.
 */
#include "gameplay_kit/components/CameraAutoFit.h"

#include "engine/render/Camera.h"
#include "engine/scene/loop/Screen.h"

namespace TQGameplay {

constexpr float TARGET_ASPECT = 0.56097174f;

REGISTER_COMPONENT(CameraAutoFit);

void CameraAutoFit::OnFirstFrame() {
    const Engine::Vec2 screen = Engine::Screen::Size();
    const float widening = screen.x / screen.y / TARGET_ASPECT;
    // On a screen twice as wide as the target, `widening` is 2, so the width is 0.5 and starts at
    // 0.25.
    const Engine::Vec2 size = widening < 1 ? Engine::Vec2(1, widening) : Engine::Vec2(1 / widening, 1);
    const Engine::Handle camera = Object().GetComponent<Engine::Camera>();
    camera->SetViewport({(1 - size.x) / 2, (1 - size.y) / 2, size.x, size.y});
}

}  // namespace TQGameplay
