#pragma once

#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/raster/Path.h"

namespace Engine {

/// Paints paths with smooth edges into a new texture.
class Raster {
public:
    enum class Rule { NonZero, EvenOdd };

    /// Filtering blends `fringe` into the edges, so it should be the colour that they will have.
    Raster(int width, int height, Color fringe);

    /// From the space of the paths to pixels from the top left.
    void SetTransform(const Mat4& transform) { m_transform = transform; }
    void Fill(const Path& path, Color color, Rule rule = Rule::NonZero);
    /// With round ends and joins. The width is in pixels.
    void Stroke(const Path& path, float width, Color color);

    const std::shared_ptr<Texture>& Result() const { return m_texture; }

private:
    std::shared_ptr<Texture> m_texture;
    Mat4 m_transform{1};
};

}  // namespace Engine
