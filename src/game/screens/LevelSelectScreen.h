#pragma once

#include "game/screens/stack/ScreenManager.h"

namespace Trackmire {

/// Has no behaviour of its own, and nothing in the game opens it yet.
class LevelSelectScreen final : public UI::Screen {};

}  // namespace Trackmire
