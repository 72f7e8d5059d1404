/*
 * Draws a frame into a kept picture of the screen and repaints only the part that changed. Draw
 * gathers the cameras' views and the overlay, brings their textures up to date, asks ChangedArea
 * what differs, and lets DrawScreen repaint that box. Render textures go through the same
 * DrawView, but whole and into surfaces of their own. The picture is left bound for the caller to
 * read.
 */
#include "engine/render/internal/FramePainter.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Overlays.h"
#include "engine/scene/loop/Screen.h"

namespace Engine {
namespace {

constexpr Color BLACK{0, 0, 0, 1};
constexpr Color TRANSPARENT{0, 0, 0, 0};

// Colours are stored with alpha multiplied in, so red at half alpha clears to (0.5, 0, 0, 0.5).
// The depth mask is set because glClear skips the depth buffer while it is off.
void Clear(Color color) {
    glDepthMask(GL_TRUE);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Upload(const Texture& texture, GLuint name) {
    glBindTexture(GL_TEXTURE_2D, name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.Pixels().data());
    const GLint wrap = texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    // The upload replaces the largest level only, so the smaller ones must be made again each
    // time.
    if (texture.mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
}

bool Covers(const Rect& pixels, glm::ivec2 size) {
    return Gl::ToPixels(pixels) == glm::ivec4(0, 0, size);
}

/// A texture that is much wider than the screen is smoothed by being shown smaller.
Surface::Edges EdgesFor(const Texture& texture) {
    // On a screen 1080 wide, textures of 1620 and wider get Hard. Refresh asks only when it first
    // makes the surface.
    constexpr float AMPLE = 1.5f;
    return texture.Size().x >= AMPLE * Screen::Size().x ? Surface::Edges::Hard : Surface::Edges::Smooth;
}

}  // namespace

// The lambda holds `this`, so the painter must stay where it was built. Names are looked up during
// drawing, after Refresh has filled the copies.
FramePainter::FramePainter() : m_lists([this](const Texture& texture) { return NameOf(texture); }) {
    glDepthFunc(GL_LEQUAL);
}

void FramePainter::Draw() {
    std::vector<std::pair<SceneView, Rect>> views;
    for (const Camera* camera : Camera::All()) {
        if (camera->TargetTexture()) {
            camera->Render();
        } else {
            views.emplace_back(SceneView(*camera), camera->PixelRect());
        }
    }
    m_overlay.Clear();
    Overlays::Get().DrawOnScreen.Raise(m_overlay);

    // Textures come first, as bringing one up to date may take a drawing of its own.
    for (const auto& [view, pixels] : views) {
        Refresh(view.flats);
        Refresh(view.overlay);
    }
    Refresh(m_overlay);

    const glm::ivec2 size = glm::max(glm::ivec2(Screen::Size()), 1);
    if (!m_screen || m_screen->Size() != size) {
        m_screen.emplace(size, Surface::Edges::Smooth);
        // The new surface holds no picture yet, so a partial repaint would leave the rest of it
        // undefined.
        m_changes.Forget();
    }
    if (const std::optional<glm::ivec4> changed = m_changes.Since(views, m_overlay, size, EdgeSmoother::REACH)) {
        DrawScreen(views, *changed == glm::ivec4(0, 0, size) ? std::nullopt : changed);
    } else {
        m_screen->BindPicture();
    }
    // Comes after Since, which needs the previous frame, and takes the views, which are not used
    // again.
    m_changes.Remember(std::move(views), m_overlay, size);
    m_overlay.Clear();
    m_solids.Sweep();
    m_textures.Sweep();
}

void FramePainter::DrawScreen(const ChangedArea::Views& views, const std::optional<glm::ivec4>& limit) {
    const glm::ivec2 size = m_screen->Size();
    m_lists.LimitTo(limit);
    m_screen->BeginScene();
    Gl::Scissor(std::nullopt, limit);
    // A first view that covers the screen clears it itself. Otherwise the area around the views
    // would keep the last frame's pixels.
    if (views.empty() || !Covers(views.front().second, size)) Clear(BLACK);
    for (const auto& [view, pixels] : views) DrawView(view, pixels, size, limit);
    m_screen->EndScene(m_smoother, limit);

    const Mat4 flatten = glm::scale(Mat4(1), {1, 1, 0});
    // Drawn after EndScene has used the smoother, so the overlay keeps its own edges. Flattening
    // puts every depth at 0, within the -1 to 1 that this ortho shows.
    m_lists.Draw(m_overlay, glm::ortho<float>(0, size.x, 0, size.y) * flatten, ListPainter::Clips::Obey);
    // Render textures share m_lists and must not inherit the limit. The scissor goes off because
    // it would also cut the clear and blit in Window::Draw.
    m_lists.LimitTo(std::nullopt);
    glDisable(GL_SCISSOR_TEST);
}

void FramePainter::DrawView(const SceneView& view, const Rect& pixels, glm::ivec2 surfaceSize,
                            const std::optional<glm::ivec4>& limit) {
    const glm::ivec4 box = Gl::ToPixels(pixels);
    glViewport(box.x, box.y, box.z, box.w);
    // The viewport does not confine glClear, so the scissor keeps the clear within this view.
    // Drawing needs only the limit again.
    Gl::Scissor(Covers(pixels, surfaceSize) ? std::nullopt : std::optional(box), limit);
    Clear(view.clearColor);
    Gl::Scissor(std::nullopt, limit);

    m_solids.Draw(view);
    m_lists.Draw(view.flats, view.viewProjection, ListPainter::Clips::Ignore);
    // Without the depth test the view's overlay lies on top of its solids, whatever their depth.
    glDisable(GL_DEPTH_TEST);
    m_lists.Draw(view.overlay, view.viewProjection, ListPainter::Clips::Ignore);
}

void FramePainter::Refresh(const DrawList& list) {
    for (const DrawList::Batch& batch : list.Batches()) {
        if (batch.texture) Refresh(*batch.texture);
    }
}

void FramePainter::Refresh(const Texture& texture) {
    DeviceTexture& copy = m_textures.For(texture);
    // The version is stored before any drawing, so a texture that shows itself ends here on the
    // second visit instead of recursing forever. `copy` stays valid while nested calls add
    // entries, as DeviceCache allocates each copy separately.
    if (std::exchange(copy.version, texture.Version()) == texture.Version()) return;
    const auto* rendered = dynamic_cast<const RenderTexture*>(&texture);
    if (!rendered) return Upload(texture, copy.pixels);

    if (!copy.surface) copy.surface.emplace(glm::ivec2(texture.Size()), EdgesFor(texture));
    const SceneView* view = rendered->View();
    // Nested textures are finished before BeginScene, since drawing one binds a target of its own.
    if (view) {
        Refresh(view->flats);
        Refresh(view->overlay);
    }
    copy.surface->BeginScene();
    if (view) {
        DrawView(*view, {0, 0, texture.Size().x, texture.Size().y}, copy.surface->Size(), std::nullopt);
    } else {
        Clear(TRANSPARENT);
    }
    copy.surface->EndScene(m_smoother);
}

GLuint FramePainter::NameOf(const Texture& texture) {
    const DeviceTexture& copy = m_textures.For(texture);
    return copy.surface ? copy.surface->Picture() : copy.pixels;
}

}  // namespace Engine
