/*
 * Keeps track of the enabled cameras and converts between world, viewport and screen coordinates.
 * PixelRect gives the aspect, the aspect shapes HalfExtent, and both the projection matrix and the
 * point conversions build on HalfExtent, so they agree on what is in view. Viewport points run
 * from 0 to 1 across the picture, with y growing upwards.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/render/SceneView.h"
#include "engine/scene/loop/Screen.h"

namespace Engine {
namespace {

struct EnabledCameras : AppState<EnabledCameras> {
    std::vector<Camera*> cameras;
};

}  // namespace

REGISTER_COMPONENT(Camera);

void Camera::Describe(Fields<Camera>& fields) {
    fields.Field("fieldOfView", &Camera::m_fieldOfView)
        .Field("minAspect", &Camera::m_minAspect)
        .Field("nearClip", &Camera::m_nearClip)
        .Field("farClip", &Camera::m_farClip)
        .Field("clearColor", &Camera::m_clearColor)
        .Field("cullingMask", &Camera::m_cullingMask)
        .Field("viewport", &Camera::m_viewport)
        .Field("order", &Camera::m_order)
        .Field("lighting", &Camera::m_lighting)
        .Field("targetSize", &Camera::SetTargetSize);
}

Camera* Camera::Main() {
    // The list is in the order of enabling, so m_order has no say in which camera is the main one.
    for (Camera* camera : EnabledCameras::Get().cameras) {
        if (!camera->m_target) return camera;
    }
    return nullptr;
}

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> cameras = EnabledCameras::Get().cameras;
    // Stable, so cameras of equal order are drawn in the order they were enabled. The sort works
    // on a copy and leaves the shared list alone.
    std::ranges::stable_sort(cameras, {}, &Camera::m_order);
    return cameras;
}

void Camera::OnEnabled() {
    EnabledCameras::Get().cameras.push_back(this);
}

void Camera::OnDisabled() {
    std::erase(EnabledCameras::Get().cameras, this);
}

void Camera::SetTargetSize(Vec2 size) {
    m_target = std::make_shared<RenderTexture>(RoundToInt(size.x), RoundToInt(size.y));
}

void Camera::Render() const {
    if (!m_target) throw std::logic_error("the camera has no texture to render into");
    m_target->Show(std::make_shared<SceneView>(*this));
}

Rect Camera::PixelRect() const {
    if (m_target) return {0, 0, m_target->Size().x, m_target->Size().y};
    const Vec2 origin = m_viewport.Min() * Screen::Size();
    // At least one pixel each way, so that Aspect does not divide by zero when the screen or
    // viewport has no height.
    const Vec2 size = glm::max(m_viewport.Size() * Screen::Size(), Vec2(1));
    return {origin.x, origin.y, size.x, size.y};
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    return pixels.width / pixels.height;
}

Vec2 Camera::HalfExtent() const {
    const float aspect = Aspect();
    // The clamp keeps the half angle below 90 degrees, where the tangent has no bound.
    const float slope = std::tan(glm::radians(glm::clamp(m_fieldOfView, 1.0f, 179.0f)) / 2);
    // With a slope of 1 and a minimum aspect of 1.5, an aspect of 2 gives (2, 1). An aspect of 1
    // gives (1.5, 1.5): the width is held at 1.5 and the view grows taller instead.
    const float halfWidth = slope * std::max(aspect, m_minAspect);
    return {halfWidth, halfWidth / aspect};
}

Mat4 Camera::ViewProjection() const {
    const Vec2 half = HalfExtent() * m_nearClip;
    // The translation applies to a point first and the inverse rotation second. The object's scale
    // plays no part.
    const Mat4 view = glm::translate(glm::mat4_cast(glm::inverse(Object().Rotation())), -Object().Position());
    return glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, m_nearClip, m_farClip) * view;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 local = glm::inverse(Object().Rotation()) * (world - Object().Position());
    if (local.z == 0) return Vec3(0);
    // With a half extent of (1, 1), the local point (1, 0, 2) lands at (0.75, 0.5, 2). Behind the
    // camera z is negative and the picture is mirrored, so callers must check z before using x and
    // y.
    return {Vec2(local) / (HalfExtent() * local.z) * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 viewport = WorldToViewportPoint(world);
    const Rect pixels = PixelRect();
    return {pixels.Min() + Vec2(viewport) * pixels.Size(), viewport.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    // Undoes WorldToViewportPoint: (0.75, 0.5, 2) gives (1, 0, 2) again. A z of 0 gives the
    // camera's own position, whatever x and y are.
    const Vec3 local((Vec2(viewport) * 2.0f - 1.0f) * HalfExtent() * viewport.z, viewport.z);
    return Object().Position() + Object().Rotation() * local;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
    const Rect pixels = PixelRect();
    return {(Vec2(screen) - pixels.Min()) / pixels.Size(), screen.z};
}

}  // namespace Engine
