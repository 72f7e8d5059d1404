#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/math/Math.h"

namespace Engine {

class Drawing;
class Texture;

/// A picture for an image: a texture, or a vector drawing that is rasterised at the size it is shown.
/// A field holds it as `std::shared_ptr<const Sprite>`, and code gets one from `LoadAsset<Sprite>("UI/Icons/Gem")`.
class Sprite {
public:
    explicit Sprite(std::shared_ptr<const Texture> texture);
    explicit Sprite(std::shared_ptr<const Drawing> drawing);

    /// The drawing of that resource path or else its PNG file, named without the ending. Throws AssetError.
    static std::shared_ptr<Sprite> Load(const std::string& path);

    /// In pixels, or in the drawing's own units.
    Vec2 Size() const;
    /// A texture that is sharp when its longer side covers that many pixels.
    std::shared_ptr<const Texture> TextureFor(float pixels) const;

private:
    std::shared_ptr<const Texture> m_texture;
    std::shared_ptr<const Drawing> m_drawing;
    mutable std::map<int, std::shared_ptr<const Texture>> m_rasterised;
};

}  // namespace Engine
