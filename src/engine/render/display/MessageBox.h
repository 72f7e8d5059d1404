#pragma once

#include <string>

namespace Engine {

/// Shows `text` in a message box of the desktop's, and returns once the player has closed it. Needs no window or
/// Runtime. False at once where there is no desktop, or SDL has been told to draw offscreen.
bool ShowErrorBox(const std::string& title, const std::string& text);

}  // namespace Engine
