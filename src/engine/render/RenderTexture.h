#pragma once

#include "engine/render/Texture.h"

namespace Engine {

struct SceneView;

/// A texture that shows what a camera saw. It keeps the view rather than pixels (`Pixels` is empty), and the picture
/// is made when the texture is next drawn. Until a camera has rendered into it, it is transparent.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height) {
        m_width = glm::clamp(width, 1, MAX_SIDE);
        m_height = glm::clamp(height, 1, MAX_SIDE);
    }

    void Show(std::shared_ptr<const SceneView> view) {
        m_view = std::move(view);
        ++m_version;
    }
    const SceneView* View() const { return m_view.get(); }

private:
    std::shared_ptr<const SceneView> m_view;
};

}  // namespace Engine
