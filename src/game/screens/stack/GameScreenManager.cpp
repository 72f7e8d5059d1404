/*
 * Maps screen ids to template paths and forwards to the game's screen stack.
 */
#include "game/screens/stack/GameScreenManager.h"

namespace Trackmire {

namespace {

// Indexed by ScreenID, so the order must match the enum: GAME_OVER is 4 and finds the
// GameOverScreen path.
constexpr std::array ScreenNames{
    "NONE",
    "Prefabs/Screens/StartScreen",
    "Prefabs/Screens/GameScreen",
    "Prefabs/Screens/LevelCompleteScreen",
    "Prefabs/Screens/GameOverScreen",
    "Prefabs/Screens/LevelSelectScreen",
};

}  // namespace

std::string GameScreenManager::GetScreenName(ScreenID screen) {
    // An id beyond the table throws std::out_of_range.
    return ScreenNames.at(static_cast<size_t>(screen));
}

UI::Screen& GameScreenManager::PushScreen(ScreenID screen, ScreenPlacing placing) {
    // Throws std::bad_cast if the template's screen is not a UI::Screen, by which time it is
    // already on the stack.
    return dynamic_cast<UI::Screen&>(UI::ScreenManager::Instance().PushScreen(GetScreenName(screen), placing));
}

UI::Screen& GameScreenManager::ReplaceScreen(ScreenID screen, ScreenPlacing placing) {
    return dynamic_cast<UI::Screen&>(UI::ScreenManager::Instance().ReplaceScreen(GetScreenName(screen), placing));
}

void GameScreenManager::PopScreen() {
    UI::ScreenManager::Instance().PopScreen();
}

}  // namespace Trackmire
