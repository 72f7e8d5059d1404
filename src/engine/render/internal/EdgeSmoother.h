#pragma once

#include <array>
#include <numeric>

#include "engine/render/internal/Gl.h"

namespace Engine {

/// Smooths the stair-steps of a drawn picture's edges: each pixel on an edge is blended with its neighbour across it,
/// by how far it lies from where the edge steps. A software driver runs every instruction of a shader for every pixel
/// whatever its branches, so a cheap pass first marks the edges in the stencil, and the costly one runs only there.
class EdgeSmoother {
public:
    /// The strides, in pixels, by which the search follows an edge each way to find where it steps.
    static constexpr std::array<float, 6> SEARCH_STRIDES{1, 1.5f, 2, 2, 4, 8};
    /// How many pixels away a change in the picture may change the smoothed one. Where the last stride lands is taken
    /// for the end whatever is there, so the farthest sample that counts is the one before it, and as it falls between
    /// two pixels it reads the farther one too.
    static constexpr int REACH = [] {
        const float farthest = std::accumulate(SEARCH_STRIDES.begin(), SEARCH_STRIDES.end() - 1, 0.5f);
        const int whole = static_cast<int>(farthest);
        return whole < farthest ? whole + 1 : whole;
    }();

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
