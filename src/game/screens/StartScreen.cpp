/*
 * Prepares the menu in two steps and then hands over to the gameplay screen. OnCreated sets the
 * menu state, listens for touches and writes the world number; a frame after OnFirstFrame,
 * ShowWorld takes the portraits. A touch, the StartGame operation and the first world's automatic
 * start all end in StartGame, which may refuse and leave the screen open.
 */
#include "game/screens/StartScreen.h"

#include "core/facade/Tarvok.h"
#include "core/facade/access/CrossPromotionAccess.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "game/screens/portraits/MugShot.h"
#include "game/screens/settings/PopUpSettings.h"
#include "game/screens/stack/GameScreenManager.h"
#include "game/stage/GameplayEvents.h"
#include "game/stage/levels/LevelManager.h"
#include "services/localisation/LocalisationKeys.h"

namespace Trackmire {

using TQGameplay::TouchArea;

namespace {

constexpr float START_BUTTON_DELAY = 0.1f;

}  // namespace

REGISTER_COMPONENT(StartScreen);

void StartScreen::Describe(Engine::Fields<StartScreen>& fields) {
    fields.Inherit<UI::Screen>()
        .Field("mugshotCenter", &StartScreen::m_mugshotCenter)
        .Field("mugshotLeft", &StartScreen::m_mugshotLeft)
        .Field("mugshotRight", &StartScreen::m_mugshotRight)
        .Field("levelNumber", &StartScreen::m_levelNumber)
        .Field("startButton", &StartScreen::m_startButton)
        .Field("ambientContainer", &StartScreen::m_ambientContainer)
        .Operation("StartGame", &StartScreen::StartGame)
        .Operation("OnSettingsPressed", &StartScreen::OnSettingsPressed);
}

void StartScreen::OnCreated() {
    GameManager::Instance().SetGameState(GameStates::STATE_MENU);
    TouchArea::Input().Add(this, &StartScreen::TouchArea_Input);
    // The level manager's first use loads the stage behind this screen.
    const int world = LevelManager::Instance().DisplayWorld();
    m_levelNumber->SetText(Tarvok::GetLocalisedText(LocalisationKeys::Generic_Level, world));
    StartRoutine(Engine::After(Engine::WaitForSeconds(START_BUTTON_DELAY), [this] { m_startButton->SetActive(true); }));
}

void StartScreen::OnFirstFrame() {
    StartRoutine(Engine::After(Engine::NextFrame(), [this] { ShowWorld(); }));
}

void StartScreen::ShowWorld() {
    const int world = LevelManager::Instance().World();
    // At index 3 the portraits show 2, 3 and 4. Index 0 has no world before it, so the left one is
    // hidden and no photo of -1 is asked for.
    m_mugshotLeft->Object().SetActive(world > 0);
    if (world > 0) m_mugshotLeft->TakePhoto(world - 1);
    m_mugshotCenter->TakePhoto(world);
    m_mugshotRight->TakePhoto(world + 1);

    // If StartGame refuses here, the screen stays and a press can try again.
    if (world == 0) StartGame();
    TQCore::Vodevudu::CrossPromotion()->TryShowCrossPromotionAmbient(*m_ambientContainer);
}

void StartScreen::TouchArea_Input(TouchArea::PressType press) {
    if (press == TouchArea::PressType::DOWN) StartGame();
}

void StartScreen::StartGame() {
    // The check comes first: when it fails, neither the screen change nor the event follows.
    if (!Tarvok::CheckCanPlay()) return;
    GameScreenManager::ReplaceScreen(GameScreenManager::ScreenID::GAMEPLAY_SCREEN);
    GameplayEvents::SendGameStartedEvent();
}

void StartScreen::OnSettingsPressed() {
    TQCore::UI::PopUpBase::ShowPopup<PopUpSettings>(PopUpSettings::TEMPLATE_PATH);
}

}  // namespace Trackmire
