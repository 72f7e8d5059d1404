/*
 * Wraps either a finished texture or a vector drawing, depending on the constructor. A texture is
 * handed out as it is, while a drawing is rasterised on demand and the results are kept by side
 * length.
 */
#include "engine/ui/Sprite.h"

#include <cmath>

#include "engine/render/Texture.h"
#include "engine/ui/raster/Drawing.h"

namespace Engine {

Sprite::Sprite(std::shared_ptr<const Texture> texture) : m_texture(std::move(texture)) {}

Sprite::Sprite(std::shared_ptr<const Drawing> drawing) : m_drawing(std::move(drawing)) {}

std::shared_ptr<Sprite> Sprite::Load(const std::string& path) {
    if (Assets::Get().HasDocument(path)) return std::make_shared<Sprite>(LoadAsset<Drawing>(path));
    if (!Assets::Get().FindFile(path + ".png")) throw AssetError("there is no drawing or picture \"" + path + "\"");
    return std::make_shared<Sprite>(LoadAsset<Texture>(path + ".png"));
}

Vec2 Sprite::Size() const {
    return m_drawing ? m_drawing->Size() : m_texture->Size();
}

std::shared_ptr<const Texture> Sprite::TextureFor(float pixels) const {
    if (!m_drawing) return m_texture;

    // Four sizes to each doubling, so that a growing rectangle does not rasterise in every frame.
    constexpr float STEPS = 4;
    constexpr size_t MAX_KEPT = 12;
    // Rounds up to the next step: for 100 pixels log2 is 6.64, times 4 is 26.6, which becomes 27,
    // and 2 to the power of 6.75 gives 108.
    const int side = RoundToInt(std::exp2(std::ceil(std::log2(glm::clamp(pixels, 8.0f, 1024.0f)) * STEPS) / STEPS));
    // There are 29 possible sides from 8 to 1024, so a thirteenth empties the map. Textures
    // already handed out live on through their shared pointers.
    if (m_rasterised.size() >= MAX_KEPT && !m_rasterised.contains(side)) m_rasterised.clear();
    auto& texture = m_rasterised[side];
    if (!texture) texture = m_drawing->Rasterise(side);
    return texture;
}

}  // namespace Engine
