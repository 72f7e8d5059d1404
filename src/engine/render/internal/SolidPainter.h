#pragma once

#include <vector>

#include "engine/render/SceneView.h"
#include "engine/render/internal/DeviceCache.h"
#include "engine/render/internal/Gl.h"

namespace Engine {

/// Draws a view's meshes and their shadows, with one call for all copies of the same geometry.
class SolidPainter {
public:
    SolidPainter();

    /// The bound target needs cleared depth and stencil buffers.
    void Draw(const SceneView& view);
    void Sweep() { m_meshes.Sweep(); }

private:
    struct DeviceMesh {
        Gl::VertexArray layout;
        Gl::Buffer vertices;
        Gl::Buffer indices;
        bool filled = false;
    };

    enum class Order { Any, AsGiven };

    void DrawShadows(const SceneView& view);
    void DrawSolids(const std::vector<SceneView::Solid>& solids, Order order);
    void Flush();
    void Bind(const Geometry& geometry, size_t firstInstance);

    Gl::Program m_surface;
    Gl::Program m_shadow;
    Gl::Buffer m_instances;
    DeviceCache<DeviceMesh> m_meshes;
    size_t m_unflushedIndices = 0;
};

}  // namespace Engine
