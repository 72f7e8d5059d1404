#pragma once

#include <memory>

#include "engine/Engine.h"
#include "engine/render/Lighting.h"
#include "engine/render/RenderTexture.h"

namespace Engine {

/// Looks along its object's forward. While enabled it draws every frame: into its target texture if it has one, and
/// otherwise to the screen, over the cameras of lower `order`.
class Camera final : public Component {
public:
    static void Describe(Fields<Camera>& fields);

    /// The first enabled camera that draws to the screen, or null.
    static Camera* Main();
    /// The enabled cameras, in drawing order.
    static std::vector<Camera*> All();

    /// Vertical, in degrees.
    float FieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }
    Color ClearColor() const { return m_clearColor; }
    void SetClearColor(Color color) { m_clearColor = color; }
    int32_t CullingMask() const { return m_cullingMask; }
    void SetCullingMask(int32_t mask) { m_cullingMask = mask; }
    bool Sees(const SceneObject& object) const { return (static_cast<uint32_t>(m_cullingMask) >> object.Layer()) & 1; }
    /// The part of the screen that it draws in, from 0 to 1.
    Rect Viewport() const { return m_viewport; }
    void SetViewport(Rect viewport) { m_viewport = viewport; }
    const Lighting& GetLighting() const { return m_lighting; }
    void SetLighting(const Lighting& lighting) { m_lighting = lighting; }

    const std::shared_ptr<RenderTexture>& TargetTexture() const { return m_target; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> target) { m_target = std::move(target); }
    /// Puts what it sees now into the target texture, which it must have. It need not be enabled.
    void Render() const;

    Rect PixelRect() const;
    float Aspect() const;
    Mat4 ViewProjection() const;

    /// In each of these z is the distance in front of the camera.
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    /// Half the width and height of what it sees at a distance of 1.
    Vec2 HalfExtent() const;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void SetTargetSize(Vec2 size);

    float m_fieldOfView = 45;
    float m_minAspect = 0;  // in a narrower view the field widens, so that as much is seen from side to side
    float m_nearClip = 0.5f;
    float m_farClip = 300;
    Color m_clearColor{0.80f, 0.86f, 0.95f};
    int32_t m_cullingMask = -1;
    Rect m_viewport{0, 0, 1, 1};
    int32_t m_order = 0;
    Lighting m_lighting;
    std::shared_ptr<RenderTexture> m_target;
};

}  // namespace Engine
