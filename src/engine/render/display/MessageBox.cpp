#include "engine/render/display/MessageBox.h"

#include <SDL.h>

#include <string_view>

namespace Engine {

bool ShowErrorBox(const std::string& title, const std::string& text) {
    // SDL's own box ignores the driver that was asked for, and would show itself on the desktop regardless.
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy")) return false;
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

}  // namespace Engine
