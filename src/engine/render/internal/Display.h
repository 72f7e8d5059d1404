#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/math/Math.h"

struct SDL_Window;

namespace Engine {

/// SDL's video system with one window, whose OpenGL ES 3.0 context is current. One exists at a time.
class Display {
public:
    enum class Kind { Desktop, Offscreen };

    /// Without a size the window is 540x960. On a screen, a window too large for the screen is made smaller to fit it,
    /// in the same shape. Throws DisplayError.
    Display(Kind kind, const std::string& title, std::optional<glm::ivec2> size);

    SDL_Window* Handle() const { return m_window.get(); }

private:
    struct Video {
        explicit Video(Kind kind);
        ~Video();
    };

    Video m_video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window;
    std::unique_ptr<void, void (*)(void*)> m_context;
};

}  // namespace Engine
