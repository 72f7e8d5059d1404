#pragma once

#include "core/scene/MonoSingleton.h"
#include "game/screens/stack/ScreenStack.h"

namespace TQCore::UI {
class UIAnimator;
}

namespace Trackmire {

namespace UI {

/// The stack of the game's screens. Once it has one it is never empty.
class ScreenManager final : public TQCore::Utils::MonoSingleton<ScreenManager>, public ScreenStack {
public:
    ScreenManager() : ScreenStack(1) {}
};

/// Base of the game's screens.
class Screen : public StackedScreen {
public:
    enum class ScreenID {
        NONE,
        START_SCREEN,
        GAMEPLAY_SCREEN,
        SHOP_SCREEN,
        CHALLENGES_SCREEN,
        ENDLESS_CUP_SELECTION_SCREEN,
        CHALLENGES_MAP_SCREEN,
        XP_REWARD_SCREEN,
        RESULT_SCREEN,
        MULTIPLAYER_LOBBY,
        MULTIPLAYER_GAMEPLAY_SCREEN,
        MULTIPLAYER_GAMEOVER_SCREEN,
        NUM,
    };

    static void Describe(Engine::Fields<Screen>& fields);

    ScreenID GetScreenID() const { return m_screenID; }

protected:
    Engine::Handle<TQCore::UI::UIAnimator> m_uiAnimator;

private:
    void PopStack() override { ScreenManager::Instance().PopScreen(); }

    ScreenID m_screenID = ScreenID::NONE;
};

}  // namespace UI

/// The framework's twin of the game's stack, which may be empty.
namespace TQUserInterface {

class ScreenManager final : public TQCore::Utils::MonoSingleton<ScreenManager>, public ScreenStack {
public:
    ScreenManager() : ScreenStack(0) {}

    static void Describe(Engine::Fields<ScreenManager>& fields);

private:
    void ReadCanvas(Engine::Handle<Engine::Canvas> canvas) { SetRootCanvas(*canvas); }
};

class Screen : public StackedScreen {
private:
    void PopStack() override { ScreenManager::Instance().PopScreen(); }
};

}  // namespace TQUserInterface

}  // namespace Trackmire
