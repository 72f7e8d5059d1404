#pragma once

#include <optional>

#include "engine/render/internal/EdgeSmoother.h"

namespace Engine {

/// A picture on the graphics device that scenes are drawn into.
class Surface {
public:
    /// Smooth edges take twice the memory, and one more pass over the picture.
    enum class Edges { Smooth, Hard };

    Surface(glm::ivec2 size, Edges edges);

    glm::ivec2 Size() const { return m_size; }
    GLuint Picture() const { return m_picture; }

    /// Directs drawing at the scene, which has depth and stencil.
    void BeginScene() const;
    /// Turns the scene, or the part of it within the limit, into the picture, and directs drawing and reading at
    /// that. Drawing stays confined to the limit.
    void EndScene(const EdgeSmoother& smoother, const std::optional<glm::ivec4>& limit = std::nullopt) const;
    /// Directs drawing and reading at the picture as it is.
    void BindPicture() const;

private:
    struct Scene {
        Gl::Texture pixels;
        Gl::Framebuffer target;
    };

    glm::ivec2 m_size;
    Gl::Texture m_picture;
    Gl::Renderbuffer m_depth;
    Gl::Framebuffer m_pictureTarget;
    std::optional<Scene> m_scene;  // drawn first, when its edges are smoothed into the picture
};

}  // namespace Engine
