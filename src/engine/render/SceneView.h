#pragma once

#include <memory>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"

namespace Engine {

class Camera;
class MeshLevels;
struct Geometry;

/// Where a camera looks from, and the sky and light it sees in. A change to any of it changes the whole picture.
struct ViewPoint {
    Mat4 viewProjection;
    Vec3 eye, right, up, forward;
    Color clearColor;
    Lighting lighting;

    bool operator==(const ViewPoint&) const = default;
};

/// What one camera sees at one moment, as plain data that outlives the objects and needs no graphics device.
struct SceneView : ViewPoint {
    struct Solid {
        std::shared_ptr<const Geometry> geometry;
        Mat4 world;
        Material material;
        float distance;

        bool operator==(const Solid&) const = default;
    };

    /// Gathers the enabled renderers and the canvases in the world.
    explicit SceneView(const Camera& camera);

    /// Adds the mesh and its shadow, where they are in view, with as many triangles as their size on screen calls for.
    void AddMesh(const MeshLevels& mesh, const Mat4& world, const Material& material, bool castsShadow);

    std::vector<Solid> opaque;
    std::vector<Solid> shadows;
    std::vector<Solid> translucent;  ///< farthest first
    DrawList flats;                  ///< lines, sprites and particles, which solids hide
    DrawList overlay;

private:
    bool InView(Vec3 center, float radius) const;

    Vec2 m_halfExtent;
    float m_pixelsPerUnit;  // at a distance of 1
};

}  // namespace Engine
