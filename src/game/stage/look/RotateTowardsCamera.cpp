/*
 * Moves its object up to the grandparent, so that the parent's turning no longer carries it, and
 * then holds one fixed direction.
 */
#include "game/stage/look/RotateTowardsCamera.h"

#include "engine/render/Camera.h"

namespace Trackmire {

REGISTER_COMPONENT(RotateTowardsCamera);

void RotateTowardsCamera::OnFirstFrame() {
    if (const Engine::SceneObject* parent = Object().Parent()) Object().SetParent(parent->Parent());
}

void RotateTowardsCamera::Update() {
    // Equal parts down and forward make a tilt of 45 degrees, wherever the camera stands.
    if (Engine::Camera::Main()) Object().SetForward({0, -1, 1});
}

}  // namespace Trackmire
