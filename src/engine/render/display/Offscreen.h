#pragma once

#include <memory>

#include "engine/render/Texture.h"
#include "engine/render/display/DisplayError.h"

namespace Engine {

/// Draws the running app without a display, to the same pixels as a window. It cannot exist beside a Window.
class Offscreen {
public:
    /// Throws DisplayError.
    Offscreen();
    ~Offscreen();

    /// The present state at Screen's size. No time passes.
    std::shared_ptr<Texture> Capture();
    /// Returns when the picture is finished, without reading it back.
    void Draw();

private:
    struct Parts;

    std::unique_ptr<Parts> m_parts;
};

}  // namespace Engine
