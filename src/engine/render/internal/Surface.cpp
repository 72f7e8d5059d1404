/*
 * Holds a picture with its framebuffer and, for smooth edges, a second one that the scene is drawn
 * into first. BeginScene and EndScene bracket the drawing: EndScene copies the scene into the
 * picture, then runs the smoother over it. With hard edges the scene goes straight into the
 * picture, and there is nothing to copy.
 */
#include "engine/render/internal/Surface.h"

#include "engine/render/display/DisplayError.h"

namespace Engine {
namespace {

void ExpectComplete() {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw DisplayError("The graphics driver cannot draw a picture of this size.");
    }
}

void Allocate(const Gl::Texture& texture, glm::ivec2 size) {
    glBindTexture(GL_TEXTURE_2D, texture);
    // This storage is fixed for good, so another size takes a new texture.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Attach(const Gl::Framebuffer& target, const Gl::Texture& color, const Gl::Renderbuffer* depth) {
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    if (depth) glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, *depth);
    ExpectComplete();
}

}  // namespace

Surface::Surface(glm::ivec2 size, Edges edges) : m_size(size) {
    glBindRenderbuffer(GL_RENDERBUFFER, m_depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
    Allocate(m_picture, size);
    Attach(m_pictureTarget, m_picture, &m_depth);
    if (edges == Edges::Hard) return;
    m_scene.emplace();
    Allocate(m_scene->pixels, size);
    // Both targets share one depth and stencil buffer, so drawing over the finished picture can
    // still be tested against the scene.
    Attach(m_scene->target, m_scene->pixels, &m_depth);
}

void Surface::BeginScene() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_scene ? m_scene->target : m_pictureTarget);
}

void Surface::EndScene(const EdgeSmoother& smoother, const std::optional<glm::ivec4>& limit) const {
    Gl::Scissor(std::nullopt, limit);
    if (m_scene) {
        // A copy as it is, for the pixels on no edge, which the smoother leaves alone.
        const glm::ivec4 box = limit.value_or(glm::ivec4(0, 0, m_size));
        // A blit takes two corners, not a size: limit {10, 20, 30, 40} spans (10, 20) to (40, 60).
        const glm::ivec2 low(box), high = low + glm::ivec2(box.z, box.w);
        // Only the drawing side moves. The blit reads from the scene's target, which must still be
        // bound from BeginScene.
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_pictureTarget);
        glBlitFramebuffer(low.x, low.y, high.x, high.y, low.x, low.y, high.x, high.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        BindPicture();
        smoother.Smooth(m_scene->pixels, m_size);
    }
    BindPicture();
}

void Surface::BindPicture() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_pictureTarget);
    glViewport(0, 0, m_size.x, m_size.y);
}

}  // namespace Engine
