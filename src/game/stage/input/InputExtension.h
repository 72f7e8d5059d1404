#pragma once

#include "engine/scene/loop/Input.h"
#include "engine/scene/loop/Screen.h"

namespace Trackmire {

namespace InputExtension {

/// The pointer's position in screen widths, on both axes.
inline Engine::Vec2 unescaledMousePosition() {
    return Engine::Input::PointerPosition() / Engine::Screen::Size().x;
}

}  // namespace InputExtension

}  // namespace Trackmire
