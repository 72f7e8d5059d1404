#pragma once

#include "core/scene/MonoSingleton.h"

namespace Engine {
class Canvas;
}

namespace Trackmire {

/// Aiming and shooting work only in `STATE_PLAY`.
enum class GameStates { STATE_MENU, STATE_PLAY, INBETWEEN_STAGES };

/// Starts the game when the main scene appears, holds its state, and opens the screen that follows a won world.
class GameManager final : public TQCore::Utils::MonoSingleton<GameManager> {
public:
    static void Describe(Engine::Fields<GameManager>& fields);

    GameStates GameState() const { return m_currentState; }
    void SetGameState(GameStates state) { m_currentState = state; }

private:
    void Init() override;
    void OnFirstFrame() override;
    void GameplayEvents_WorldCompleteEvent();

    Engine::Handle<Engine::Canvas> m_canvas;
    GameStates m_currentState = GameStates::STATE_MENU;
};

}  // namespace Trackmire
