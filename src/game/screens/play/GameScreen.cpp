/*
 * Drives a gameplay screen from one stage event to the next. A win goes through DelaySuccess to
 * one of two win panels, whose end calls NextLevel, and the per-stage flags are cleared once the
 * transition has finished. A retry goes through a fade and an interstitial to FinishRetry, and
 * m_retryPending lets a win or a loss on the way cancel it. CheckFTUE sets m_ftue, which the skip
 * offer reads, so it has to run before SkipCheck. A loss is handed to the next screen through
 * LastAttempt.
 */
#include "game/screens/play/GameScreen.h"

#include "core/facade/Tarvok.h"
#include "core/ui/UIAnimator.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/AdLocations.h"
#include "game/GameManager.h"
#include "game/screens/ads/InterstitialManager.h"
#include "game/screens/results/LevelComplete.h"
#include "game/screens/results/StageComplete.h"
#include "game/screens/settings/PopUpSettings.h"
#include "game/stage/GameplayEvents.h"
#include "game/stage/levels/LevelManager.h"
#include "gameplay_kit/components/TouchArea.h"
#include "services/localisation/LocalisationKeys.h"
#include "settings/Settings.h"
#include "settings/blocks/game/GameplaySettings.h"

namespace Trackmire {

using Engine::Bind;
using TQGameplay::TouchArea;

namespace {

// In seconds. The press that closes the tutorial panel thus falls before STATE_PLAY, not into it.
constexpr float CONTROL_DELAY = 0.1f;

/// What a gameplay screen leaves for the next one.
struct LastAttempt : Engine::AppState<LastAttempt> {
    bool failed = false;
};

/// What goes with the first trigger that names the current stage; null when none does.
const char* ForThisStage(std::initializer_list<std::pair<std::string_view, const char*>> triggers) {
    // A trigger has to equal the whole key: in a scene called Stage7 it must read
    // SceneName:Stage7. If two triggers are equal, the earlier in the list wins.
    const std::string key = "SceneName:" + LevelManager::Instance().GetCurrentSceneName();
    for (const auto& [trigger, value] : triggers) {
        if (trigger == key) return value;
    }
    return nullptr;
}

}  // namespace

REGISTER_COMPONENT(GameScreen);

void GameScreen::Describe(Engine::Fields<GameScreen>& fields) {
    fields.Inherit<UI::Screen>()
        .Field("pasiveFTUEAnimator", &GameScreen::m_pasiveFTUEAnimator)
        .Field("FTUE", &GameScreen::m_FTUE)
        .Field("continueButton", &GameScreen::m_continueButton)
        .Field("levelNumber", &GameScreen::m_levelNumber)
        .Field("skipLevelButton", &GameScreen::m_skipLevelButton)
        .Field("bossLevelIntro", &GameScreen::m_bossLevelIntro)
        .Field("stageComplete", &GameScreen::m_stageComplete)
        .Field("levelComplete", &GameScreen::m_levelComplete)
        .Field("retryButton", &GameScreen::m_retryButton)
        .Field("tip", &GameScreen::m_tip)
        .Operation("HideFTUE", &GameScreen::HideFTUE)
        .Operation("EnableContinueButton", &GameScreen::EnableContinueButton)
        .Operation("ReloadScene", &GameScreen::ReloadScene)
        .Operation("OnSettingsPressed", &GameScreen::OnSettingsPressed)
        .Operation("SkipButtonPressed", &GameScreen::SkipButtonPressed);
}

void GameScreen::OnCreated() {
    m_animator = Object().GetComponent<TQCore::UI::UIAnimator>();
    m_retyrButtonAnim = m_retryButton->Object().GetComponentInChildren<Engine::Animator>();
    m_levelNumber->SetText(
        Tarvok::GetLocalisedText(LocalisationKeys::Generic_Level, LevelManager::Instance().DisplayWorld()));

    auto& events = GameplayEvents::Get();
    events.LevelFailedEvent.Add(this, &GameScreen::GameplayEvents_LevelFailedEvent);
    events.BossLevelEvent.Add(this, &GameScreen::GameplayEvents_BossLevelEvent);
    events.InputOverridePopup.Add(this, &GameScreen::HideSkipButton);
    events.ResetLevelEvent.Add(this, &GameScreen::GameplayEvents_ResetLevel);
    events.LevelComplete.Add(this, &GameScreen::GameplayEvents_LevelComplete);
    events.LevelTransitionFinished.Add(this, &GameScreen::GameplayEvents_LevelTransitionFinished);
    // An input and the closing of the tutorial panel lead to the same timer, so whichever comes
    // first on a stage starts it.
    TouchArea::Input().Add(this, [this](TouchArea::PressType) { TryShowTimeOut(); });
    events.FTUEClosed.Add(this, &GameScreen::TryShowTimeOut);
}

void GameScreen::OnFirstFrame() {
    // Without a lesson CheckFTUE touches neither the panel nor the game state, so both are dealt
    // with here. With one, the game state waits for HideFTUE.
    if (!CheckFTUE(false)) {
        m_FTUE->SetActive(false);
        DelayControl(CONTROL_DELAY);
        m_timeout = StartRoutine(RunTimeOut());
    }
    CheckTips();
    // Cleared as it is read, so one loss brings one skip check and one fade-out.
    if (std::exchange(LastAttempt::Get().failed, false)) {
        SkipCheck();
        FadeOut();
    }
}

bool GameScreen::CheckFTUE(bool showInputFTUEHand) {
    const auto triggers = Settings::OrDefault(Settings::Gameplay()->ftueTriggers);
    const char* lesson = ForThisStage({{triggers->FTUE1, ANIM_FTUE01},
                                       {triggers->FTUE2, ANIM_FTUE02},
                                       {triggers->FTUE3, ANIM_FTUE03},
                                       {triggers->FTUE4, ANIM_FTUE04}});
    m_ftue = lesson != nullptr;
    if (m_ftue) {
        GameManager::Instance().SetGameState(GameStates::STATE_MENU);
        m_FTUE->SetActive(true);
        m_pasiveFTUEAnimator->PlayAnimation(lesson);
        GameplayEvents::SendShowFTUEHand(false);
    }
    // With false and no lesson no hand event goes out, which is the case on the first frame of an
    // ordinary stage.
    if (showInputFTUEHand) GameplayEvents::SendShowFTUEHand(!m_ftue);
    return m_ftue;
}

void GameScreen::EnableContinueButton() {
    m_continueButton->SetActive(true);
}

void GameScreen::HideFTUE() {
    // This also reaches the screen's own TryShowTimeOut, so closing the panel can start the skip
    // timer.
    GameplayEvents::SendFTUEClosed();
    m_continueButton->SetActive(false);
    DelayControl(CONTROL_DELAY);
    m_FTUE->SetActive(false);
}

void GameScreen::CheckTips() {
    const auto triggers = Settings::OrDefault(Settings::Gameplay()->tipTriggers);
    const char* tip = ForThisStage({{triggers->tipMultiEnemy, LocalisationKeys::Tutorial_UnlimitedBullets},
                                    {triggers->tipSelfShot, LocalisationKeys::Tutorial_EnemiesHitThemselves}});
    // Nothing is hidden here: the win and loss handlers have already put away the tip of the stage
    // before.
    if (!tip) return;
    m_tip->Object().SetActive(true);
    m_tip->SetText(Tarvok::GetLocalisedText(tip));
}

void GameScreen::DelayControl(float delay) {
    StartRoutine(Engine::After(Engine::WaitForSeconds(delay),
                               [] { GameManager::Instance().SetGameState(GameStates::STATE_PLAY); }));
}

void GameScreen::GameplayEvents_LevelComplete() {
    GameManager::Instance().SetGameState(GameStates::INBETWEEN_STAGES);
    m_levelCompleted = true;
    // A skip video requested earlier now holds an outdated count, so its reward will not skip a
    // stage that is already won.
    ++m_stagesDecided;
    m_tip->Object().SetActive(false);
    m_retryButton->SetInteractable(false);
    // A retry was still fading or showing its ad. FinishRetry will find the flag cleared and
    // return without fading out, so the fade has to be undone here.
    if (std::exchange(m_retryPending, false)) FadeOut();

    if (LevelManager::Instance().IsLevelBoss()) {
        DelaySuccess([this] { LevelComplete(); });
    } else {
        // Stands still until GameplayEvents_LevelTransitionFinished sets the speed back to 1.
        m_retyrButtonAnim->SetSpeed(0);
        DelaySuccess([this] { StageComplete(); });
    }
    m_timeout.Stop();
    HideSkipButton();
}

void GameScreen::DelaySuccess(Engine::Action callback) {
    // The division drops the fraction: 2700 waits 2 seconds, and anything from 0 to 999 gives a
    // wait of 0.
    const int64_t wholeSeconds = Settings::Gameplay()->endOfStageDelay / 1000;
    StartRoutine(Engine::After(Engine::WaitForSecondsRealtime(static_cast<float>(wholeSeconds)), std::move(callback)));
}

void GameScreen::StageComplete() {
    m_stageComplete->Object().SetActive(true);
    m_stageComplete->PlayStageWinAnimation(Bind(this, [this] {
        // No callback is passed, so hiding the panel and moving on do not depend on how the ad
        // ends.
        InterstitialManager::Instance().TryShowAd(AdLocations::INTERS_ENDLEVEL);
        m_stageComplete->Object().SetActive(false);
        NextLevel();
    }));
}

void GameScreen::LevelComplete() {
    m_levelComplete->Object().SetActive(true);
    m_levelComplete->PlayLevelCompleteAnimation(Bind(this, &GameScreen::NextLevel));
}

void GameScreen::NextLevel() {
    LevelManager::Instance().NextLevel();
}

void GameScreen::GameplayEvents_LevelTransitionFinished() {
    m_levelCompleted = false;
    CheckFTUE(true);
    CheckTips();
    // Lets the next input start the skip timer for the new stage.
    m_skipThisLevel = false;
    m_retyrButtonAnim->SetSpeed(1);
    m_retryButton->SetInteractable(true);
}

void GameScreen::GameplayEvents_LevelFailedEvent() {
    // Read by the next gameplay screen in OnFirstFrame, since this one does not outlive the loss.
    LastAttempt::Get().failed = true;
    ++m_stagesDecided;
    // Makes a FinishRetry that is still to come do nothing, so the lost stage is not restarted
    // behind the game over screen.
    m_retryPending = false;
    m_tip->Object().SetActive(false);
}

void GameScreen::GameplayEvents_ResetLevel() {
    auto& levels = LevelManager::Instance();
    // Counts resets, not losses, so a retry from the button brings the skip offer closer just as a
    // loss does.
    levels.SetLevelSkipCount(levels.LevelSkipCount() + 1);
    GameplayEvents::SendShowFTUEHand(true);
}

void GameScreen::GameplayEvents_BossLevelEvent() {
    m_bossLevelIntro->SetActive(true);
    Tarvok::PlayOneShotSFX(TQAudio::Sounds().Pompopom);
}

void GameScreen::ReloadScene() {
    // Set before the fade, because the stage goes on and can be won or lost until FinishRetry
    // runs.
    m_retryPending = true;
    FadeIn(Bind(this, [this] {
        InterstitialManager::Instance().TryShowAd(AdLocations::INTERS_RETRY, Bind(this, &GameScreen::FinishRetry));
    }));
}

void GameScreen::FinishRetry() {
    // A win or a loss has cleared the flag meanwhile, or another call has already finished the
    // retry.
    if (!std::exchange(m_retryPending, false)) return;
    LevelManager::Instance().ResetCurrentLevel();
    GameplayEvents::SendShowFTUEHand(true);
    FadeOut();
    // The order matters: the reset raises the skip count and CheckFTUE refreshes m_ftue, and
    // SkipCheck depends on both.
    CheckFTUE(true);
    SkipCheck();
    m_skipThisLevel = false;
    // Drops a wait left from the previous attempt. With m_skipThisLevel false, the next input
    // begins a full one.
    m_timeout.Stop();
}

void GameScreen::FadeIn(Engine::Action callback) {
    m_animator->PlayAnimation(ANIM_GAMESCREENFADEIN, std::move(callback));
}

void GameScreen::FadeOut() {
    m_animator->PlayAnimation(ANIM_GAMESCREENFADEOUT);
}

void GameScreen::OnSettingsPressed() {
    // Stays shut from the win until the next stage has arrived, while the win sequence is running.
    if (!m_levelCompleted) TQCore::UI::PopUpBase::ShowPopup<PopUpSettings>(PopUpSettings::TEMPLATE_PATH);
}

}  // namespace Trackmire
