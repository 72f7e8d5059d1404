#pragma once

#include <optional>

#include "engine/render/internal/ChangedArea.h"
#include "engine/render/internal/ListPainter.h"
#include "engine/render/internal/SolidPainter.h"
#include "engine/render/internal/Surface.h"

namespace Engine {

/// Makes the picture of the running app: every camera's view, and the UI over them.
class FramePainter {
public:
    FramePainter();

    /// Draws at Screen's size, and leaves the result bound for reading.
    void Draw();

private:
    struct DeviceTexture {
        Gl::Texture pixels;
        std::optional<Surface> surface;  // in place of the pixels, for a render texture
        uint32_t version = 0;
    };

    void Refresh(const DrawList& list);
    void Refresh(const Texture& texture);
    GLuint NameOf(const Texture& texture);
    /// Draws again only what lies within the limit, if there is one.
    void DrawScreen(const ChangedArea::Views& views, const std::optional<glm::ivec4>& limit);
    void DrawView(const SceneView& view, const Rect& pixels, glm::ivec2 surfaceSize,
                  const std::optional<glm::ivec4>& limit);

    EdgeSmoother m_smoother;
    SolidPainter m_solids;
    ListPainter m_lists;
    DeviceCache<DeviceTexture> m_textures;
    std::optional<Surface> m_screen;
    ChangedArea m_changes;
    DrawList m_overlay;
};

}  // namespace Engine
