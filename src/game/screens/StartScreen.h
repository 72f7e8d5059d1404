#pragma once

#include "game/screens/stack/ScreenManager.h"
#include "gameplay_kit/components/TouchArea.h"

namespace Engine {
class Text;
}

namespace Trackmire {

class MugShot;

/// Shows the world ahead and its boss until the player presses. In the first world it starts the game by itself.
class StartScreen final : public UI::Screen {
public:
    static void Describe(Engine::Fields<StartScreen>& fields);

    /// The screen stays when the settings demand a connection and there is none.
    void StartGame();
    void OnSettingsPressed();

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void ShowWorld();
    void TouchArea_Input(TQGameplay::TouchArea::PressType press);

    Engine::Handle<MugShot> m_mugshotCenter;
    Engine::Handle<MugShot> m_mugshotLeft;
    Engine::Handle<MugShot> m_mugshotRight;
    Engine::Handle<Engine::Text> m_levelNumber;
    Engine::Handle<Engine::SceneObject> m_startButton;
    Engine::Handle<Engine::SceneObject> m_ambientContainer;
};

}  // namespace Trackmire
