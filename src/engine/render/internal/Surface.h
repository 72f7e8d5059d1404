#pragma once

#include "engine/render/internal/Gl.h"

namespace Engine {

/// A picture on the graphics device that scenes are drawn into.
class Surface {
public:
    /// Smooth edges take three times the memory and, with a software driver, more than twice the time.
    enum class Edges { Smooth, Hard };

    Surface(glm::ivec2 size, Edges edges);

    glm::ivec2 Size() const { return m_size; }
    GLuint Picture() const { return m_picture; }

    /// Directs drawing at the samples, which have depth and stencil.
    void BeginScene() const;
    /// Turns the samples into the picture, and directs drawing and reading at that.
    void EndScene() const;

private:
    glm::ivec2 m_size;
    Gl::Renderbuffer m_colorSamples;
    Gl::Renderbuffer m_depthSamples;
    Gl::Framebuffer m_sceneTarget;
    Gl::Texture m_picture;
    Gl::Framebuffer m_pictureTarget;
};

}  // namespace Engine
