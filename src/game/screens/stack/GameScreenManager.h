#pragma once

#include "game/screens/stack/ScreenManager.h"

namespace Trackmire {

/// The game's screens by id.
struct GameScreenManager {
    enum class ScreenID { NONE, START_SCREEN, GAMEPLAY_SCREEN, LEVEL_COMPLETE, GAME_OVER, LEVEL_SELECT };

    /// The resource path of the screen's template.
    static std::string GetScreenName(ScreenID screen);

    static UI::Screen& PushScreen(ScreenID screen, ScreenPlacing placing = {});
    static UI::Screen& ReplaceScreen(ScreenID screen, ScreenPlacing placing = {});
    static void PopScreen();
};

}  // namespace Trackmire
