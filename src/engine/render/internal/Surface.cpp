#include "engine/render/internal/Surface.h"

#include "engine/render/display/DisplayError.h"

namespace Engine {
namespace {

constexpr int SAMPLES = 4;

void AttachSamples(GLenum attachment, GLuint buffer, GLenum format, glm::ivec2 size, Surface::Edges edges) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, edges == Surface::Edges::Smooth ? SAMPLES : 0, format, size.x,
                                     size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void ExpectComplete() {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw DisplayError("The graphics driver cannot draw a picture of this size.");
    }
}

}  // namespace

Surface::Surface(glm::ivec2 size, Edges edges) : m_size(size) {
    glBindFramebuffer(GL_FRAMEBUFFER, m_sceneTarget);
    AttachSamples(GL_COLOR_ATTACHMENT0, m_colorSamples, GL_RGBA8, size, edges);
    AttachSamples(GL_DEPTH_STENCIL_ATTACHMENT, m_depthSamples, GL_DEPTH24_STENCIL8, size, edges);
    ExpectComplete();

    glBindTexture(GL_TEXTURE_2D, m_picture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, m_pictureTarget);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_picture, 0);
    ExpectComplete();
}

void Surface::BeginScene() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_sceneTarget);
}

void Surface::EndScene() const {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_pictureTarget);
    glBlitFramebuffer(0, 0, m_size.x, m_size.y, 0, 0, m_size.x, m_size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, m_pictureTarget);
    glViewport(0, 0, m_size.x, m_size.y);
}

}  // namespace Engine
