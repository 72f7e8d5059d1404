/*
 * Draws frames without a window and copies one into a texture. Capture draws afresh, then reads
 * the device's pixels back.
 */
#include "engine/render/display/Offscreen.h"

#include <algorithm>

#include "engine/render/internal/Display.h"
#include "engine/render/internal/FramePainter.h"
#include "engine/scene/loop/Screen.h"

namespace Engine {

struct Offscreen::Parts {
    // Declared before the painter, so it is there when the painter is made and outlives it.
    Display display{Display::Kind::Offscreen, "", glm::ivec2(1)};
    FramePainter painter;
};

Offscreen::Offscreen() : m_parts(std::make_unique<Parts>()) {}

Offscreen::~Offscreen() = default;

void Offscreen::Draw() {
    m_parts->painter.Draw();
    glFinish();
}

std::shared_ptr<Texture> Offscreen::Capture() {
    Draw();
    const int width = Screen::Width(), height = Screen::Height();
    auto picture = std::make_shared<Texture>(width, height);
    Pixel* pixels = picture->EditPixels().data();
    // The device's rows run from the bottom up.
    for (int y = 0; y < height; ++y) {
        // Row 0 of the picture is the device's row height - 1, so the copy comes out top first.
        glReadPixels(0, height - 1 - y, width, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixels + y * width);
    }
    // As in a window, nothing lies behind the picture.
    std::for_each_n(pixels, width * height, [](Pixel& pixel) { pixel.a = 255; });
    return picture;
}

}  // namespace Engine
