#pragma once

#include <memory>

#include "engine/ui/Graphic.h"

namespace Engine {

class Texture;

/// A texture stretched over the rectangle: a camera's picture, a video frame, a download. Without one it draws nothing.
class RawImage final : public Graphic {
public:
    const std::shared_ptr<const Texture>& GetTexture() const { return m_texture; }
    void SetTexture(std::shared_ptr<const Texture> texture) { m_texture = std::move(texture); }

    void Paint(Painter& painter, const Rect& rect) const override;

private:
    std::shared_ptr<const Texture> m_texture;
};

}  // namespace Engine
