#pragma once

#include "engine/render/internal/Gl.h"

namespace Engine {

/// Smooths the stair-steps of a drawn picture's edges: each pixel on an edge is blended with its neighbour across it,
/// by how far it lies from where the edge steps. A software driver runs every instruction of a shader for every pixel
/// whatever its branches, so a cheap pass first marks the edges in the stencil, and the costly one runs only there.
class EdgeSmoother {
public:
    /// How many pixels away a change in the picture may change the smoothed one.
    static constexpr int REACH = 22;

    EdgeSmoother();

    /// Smooths `picture` into the bound target, which must already hold a copy of it, be as large, and have a stencil
    /// buffer whose contents may go. Leaves blending and the depth and stencil tests off.
    void Smooth(GLuint picture, glm::ivec2 size) const;

private:
    Gl::Program m_finder;
    Gl::Program m_blender;
    Gl::VertexArray m_noVertices;
};

}  // namespace Engine
