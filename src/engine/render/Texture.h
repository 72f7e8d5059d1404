#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/lifetime/Handle.h"

namespace Engine {

/// A colour of four bytes, with straight alpha.
struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(const Color& color);
    bool operator==(const Pixel&) const = default;
};

/// A picture in ordinary memory, top row first; texture coordinates run from (0, 0) at its top left. It needs no
/// graphics device: whoever draws it uploads it again when it has changed.
class Texture : public Tracked {
public:
    static constexpr int MAX_SIDE = 4096;

    /// Filtering blends in the colour of transparent pixels too, hence the white.
    Texture(int width, int height, Pixel fill = {255, 255, 255, 0});
    virtual ~Texture() = default;

    /// From the bytes of a PNG or JPEG file, which may come from anywhere. Null when they are neither, are damaged, or
    /// give a side longer than `maxSide`.
    static std::shared_ptr<Texture> Decode(std::string_view bytes, int maxSide = MAX_SIDE);
    /// A picture file among the assets, named with its extension. Throws AssetError.
    static std::shared_ptr<Texture> Load(const std::string& path);
    std::string EncodePng() const;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Vec2 Size() const { return {m_width, m_height}; }
    std::span<const Pixel> Pixels() const { return m_pixels; }
    Pixel At(int x, int y) const { return m_pixels.at(static_cast<size_t>(y) * m_width + x); }

    /// Counts as a change, so ask anew for each edit.
    std::span<Pixel> EditPixels();
    /// What was there stays at the top left.
    void Resize(int width, int height, Pixel fill = {255, 255, 255, 0});
    uint32_t Version() const { return m_version; }

    /// Set these before the texture is first drawn.
    bool repeats = false;
    bool mipmapped = false;  ///< for a picture that is shown at less than half its size

protected:
    Texture() = default;

    int m_width = 0;
    int m_height = 0;
    uint32_t m_version = 1;

private:
    std::vector<Pixel> m_pixels;
};

}  // namespace Engine
