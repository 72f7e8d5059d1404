/*
 * Collects what one camera draws into lists. The constructor fixes the view and its scale first,
 * since the renderers it then hands itself to may call AddMesh, which needs both for culling and
 * detail. The translucent list is sorted once all of them have added to it.
 */
#include "engine/render/SceneView.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Overlays.h"
#include "engine/render/mesh/MeshLevels.h"
#include "engine/render/renderers/Renderer.h"

namespace Engine {
namespace {

/// What rises no higher than this is part of the floor, and must not shade it.
constexpr float FLOOR_THICKNESS = 0.05f;
constexpr float SHADOW_DETAIL = 0.4f;
constexpr float NEAREST_DETAIL_DISTANCE = 0.5f;

}  // namespace

SceneView::SceneView(const Camera& camera)
    : ViewPoint{.viewProjection = camera.ViewProjection(),
                .eye = camera.Object().Position(),
                .right = camera.Object().Right(),
                .up = camera.Object().Up(),
                .forward = camera.Object().Forward(),
                .clearColor = camera.ClearColor(),
                .lighting = camera.GetLighting()},
      m_halfExtent(camera.HalfExtent()),
      m_pixelsPerUnit(camera.PixelRect().height / 2 / m_halfExtent.y) {
    for (const Renderer* renderer : Renderer::All()) {
        if (camera.Sees(renderer->Object())) renderer->AddTo(*this);
    }
    std::ranges::stable_sort(translucent, std::greater{}, &Solid::distance);
    Overlays::Get().DrawInWorld.Raise(camera, overlay);
}

void SceneView::AddMesh(const MeshLevels& mesh, const Mat4& world, const Material& material, bool castsShadow) {
    if (material.color.a <= 0) return;
    const Vec3 x = world[0], y = world[1], z = world[2], center = world[3];
    const Vec3 half = mesh.HalfSize();
    // Half the size of the world-aligned box round the turned mesh: a half size of (1, 1, 1)
    // turned 45 degrees about y gives (1.41, 1, 1.41).
    const Vec3 extent = glm::abs(x) * half.x + glm::abs(y) * half.y + glm::abs(z) * half.z;
    const float radius = glm::length(extent);
    const float distance = glm::dot(center - eye, forward);
    const float scale = std::sqrt(std::max({glm::dot(x, x), glm::dot(y, y), glm::dot(z, z)}));
    // The least distance keeps a mesh at or behind the eye from giving a zero or negative divisor.
    const float pixelsPerUnit = scale * m_pixelsPerUnit / std::max(distance, NEAREST_DETAIL_DISTANCE);

    const bool solid = material.color.a >= 1;
    if (InView(center, radius)) {
        (solid ? opaque : translucent).push_back({mesh.For(pixelsPerUnit), world, material, distance});
    }

    const float height = center.y - lighting.floorHeight;
    if (!castsShadow || !solid || lighting.shadowColor.a <= 0 || height + extent.y <= FLOOR_THICKNESS) return;
    const Vec3 shift = lighting.ShadowShift();
    // Tested apart from the mesh, as a shadow can be in view when its caster is not.
    if (InView(center + shift * height, radius * glm::length(shift))) {
        shadows.push_back({mesh.For(pixelsPerUnit * SHADOW_DETAIL), world, material, distance});
    }
}

bool SceneView::InView(Vec3 center, float radius) const {
    const Vec3 offset = center - eye;
    const float depth = glm::dot(offset, forward);
    const auto within = [&](Vec3 axis, float slope) {
        // The side planes slant, so the radius reaches further along the axis: at slope 1, a
        // radius of 1 adds 1.41. Behind the eye the depth is negative, so only a sphere that comes
        // close to the eye passes.
        return std::abs(glm::dot(offset, axis)) <= depth * slope + radius * std::sqrt(1 + slope * slope);
    };
    return within(right, m_halfExtent.x) && within(up, m_halfExtent.y);
}

}  // namespace Engine
