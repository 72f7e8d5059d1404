/*
 * Keeps pixels in memory, reads them from PNG or JPEG bytes and writes them as PNG. Resize does
 * the allocating for the constructor too, and Decode fills a texture made that way. EditPixels and
 * Resize raise the version, by which a change can be noticed.
 */
#include "engine/render/Texture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <limits>

#include "engine/scene/assets/Assets.h"

namespace Engine {
namespace {

constexpr int CHANNELS = 4;

uint8_t ToByte(float value) {
    // Rounds to the nearest byte after clamping: 0.5 gives 127.5 and so 128, and 1.2 gives 255.
    return static_cast<uint8_t>(std::lrint(Clamp01(value) * 255));
}

bool IsPngOrJpeg(std::string_view bytes) {
    // stb_image reads other formats as well, which this check keeps out.
    return bytes.starts_with("\x89PNG\r\n\x1a\n") || bytes.starts_with("\xff\xd8\xff");
}

}  // namespace

Pixel Pixel::From(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Texture::Texture(int width, int height, Pixel fill) {
    Resize(width, height, fill);
}

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes, int maxSide) {
    if (!IsPngOrJpeg(bytes) || bytes.size() > std::numeric_limits<int>::max()) return nullptr;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(data, length, &width, &height, &channels)) return nullptr;
    // Tested on the header alone, before decoding, so a small file that claims a huge picture
    // costs no memory for its pixels.
    if (width > maxSide || height > maxSide) return nullptr;

    // Four channels are asked for whatever the file holds, so the result can be copied as Pixel.
    const std::unique_ptr<void, void (*)(void*)> decoded(
        stbi_load_from_memory(data, length, &width, &height, &channels, CHANNELS), stbi_image_free);
    if (!decoded) return nullptr;
    auto texture = std::make_shared<Texture>(width, height);
    std::copy_n(static_cast<const Pixel*>(decoded.get()), texture->m_pixels.size(), texture->m_pixels.begin());
    texture->mipmapped = true;
    return texture;
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    auto texture = Decode(Assets::Get().ReadFile(path));
    if (!texture) throw AssetError(path + ": not a usable PNG or JPEG picture");
    return texture;
}

std::string Texture::EncodePng() const {
    if (m_pixels.empty()) throw std::logic_error("the texture has no pixels to encode");
    std::string png;
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), static_cast<size_t>(size));
    };
    stbi_write_png_to_func(append, &png, m_width, m_height, CHANNELS, m_pixels.data(), m_width * CHANNELS);
    return png;
}

std::span<Pixel> Texture::EditPixels() {
    // Counted on asking, not on writing, so a later write through an old span goes unnoticed.
    ++m_version;
    return m_pixels;
}

void Texture::Resize(int width, int height, Pixel fill) {
    if (width < 1 || height < 1) throw std::invalid_argument("a texture needs at least one pixel");
    std::vector<Pixel> pixels(static_cast<size_t>(width) * static_cast<size_t>(height), fill);
    // Old rows are `m_width` apart and new ones `width`. From 4 x 4 to 2 x 6, two pixels of each
    // old row stay and the last two rows keep the fill.
    for (int y = 0; y < std::min(height, m_height) && !m_pixels.empty(); ++y) {
        std::copy_n(m_pixels.begin() + y * m_width, std::min(width, m_width), pixels.begin() + y * width);
    }
    m_pixels = std::move(pixels);
    m_width = width;
    m_height = height;
    ++m_version;
}

}  // namespace Engine
