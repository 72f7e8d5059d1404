#pragma once

#include "game/screens/stack/ScreenManager.h"

namespace Engine {
class Animator;
class Button;
class Text;
}  // namespace Engine
namespace TQAds::Ads {
enum class VideoResult;
}

namespace Trackmire {

class LevelComplete;
class StageComplete;

/// The screen over the stages: tutorial, tips, retry, the skip offer, and the way from a win to the next stage.
/// It lasts until a loss or the end of the world.
class GameScreen final : public UI::Screen {
public:
    static constexpr auto ANIM_FTUE01 = "FTUE01";
    static constexpr auto ANIM_FTUE02 = "FTUE02";
    static constexpr auto ANIM_FTUE03 = "FTUE03";
    static constexpr auto ANIM_FTUE04 = "FTUE04";
    static constexpr auto ANIM_GAMESCREENFADEOUT = "GameScreenFadeOut";
    static constexpr auto ANIM_GAMESCREENFADEIN = "GameScreenFadeIn";

    static void Describe(Engine::Fields<GameScreen>& fields);

    void HideFTUE();
    void EnableContinueButton();
    /// Fades, offers an interstitial and restarts the stage, unless that is won or lost meanwhile.
    void ReloadScene();
    void OnSettingsPressed();
    void SkipButtonPressed();

private:
    void OnCreated() override;
    void OnFirstFrame() override;

    /// Opens the tutorial panel, and returns true, when the stage has one.
    bool CheckFTUE(bool showInputFTUEHand);
    void CheckTips();
    void DelayControl(float delay);

    void GameplayEvents_LevelComplete();
    void GameplayEvents_LevelTransitionFinished();
    void GameplayEvents_LevelFailedEvent();
    void GameplayEvents_ResetLevel();
    void GameplayEvents_BossLevelEvent();

    void DelaySuccess(Engine::Action callback);
    void StageComplete();
    void LevelComplete();
    void NextLevel();

    void FadeIn(Engine::Action callback);
    void FadeOut();
    void FinishRetry();

    // The skip offer, in GameScreenSkipOffer.cpp.
    void SkipCheck();
    void ShowSkipButton();
    void HideSkipButton();
    void TryShowTimeOut();
    Engine::Routine RunTimeOut();
    void HandleAfterSkipReward(TQAds::Ads::VideoResult result, int requestedOnStage);

    Engine::Handle<TQCore::UI::UIAnimator> m_pasiveFTUEAnimator;
    /// The tutorial panel; `m_ftue` tells whether the current stage has one.
    Engine::Handle<Engine::SceneObject> m_FTUE;
    Engine::Handle<Engine::SceneObject> m_continueButton;
    Engine::Handle<Engine::Text> m_levelNumber;
    Engine::Handle<Engine::SceneObject> m_skipLevelButton;
    Engine::Handle<Engine::SceneObject> m_bossLevelIntro;
    Engine::Handle<Trackmire::StageComplete> m_stageComplete;
    Engine::Handle<Trackmire::LevelComplete> m_levelComplete;
    Engine::Handle<Engine::Button> m_retryButton;
    Engine::Handle<Engine::Text> m_tip;

    Engine::Handle<TQCore::UI::UIAnimator> m_animator;
    Engine::Handle<Engine::Animator> m_retyrButtonAnim;
    Engine::RoutineHandle m_timeout;
    /// Counts wins and losses, so that a video knows whether its stage is still being played.
    int m_stagesDecided = 0;
    /// The current stage has a tutorial panel, `m_FTUE`.
    bool m_ftue = false;
    /// The skip timer has been started on this stage.
    bool m_skipThisLevel = true;
    /// The stage is won, and the next has not arrived.
    bool m_levelCompleted = false;
    bool m_retryPending = false;
};

}  // namespace Trackmire
