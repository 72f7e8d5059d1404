#pragma once

#include "engine/scene/lifetime/AppState.h"
#include "engine/scene/lifetime/Event.h"
#include "gameplay_kit/GameFlowEvents.h"

namespace Trackmire {

/// How the pieces of a stage and the screens tell each other what has happened.
struct GameplayEvents : Engine::AppState<GameplayEvents> {
    /// A tap: every armed gunman fires.
    Engine::Event<> ShootEvent;
    /// The stage is about to be unloaded for a restart.
    Engine::Event<> ResetLevelEvent;
    /// The restarted stage has appeared.
    Engine::Event<> PostResetLevelEvent;
    /// Raised before the world index advances.
    Engine::Event<> WorldCompleteEvent;
    Engine::Event<> BossKilledEvent;
    /// Once for each death on the player's side, after the game-over screen has opened.
    Engine::Event<> LevelFailedEvent;
    /// The camera sets off for the boss stage.
    Engine::Event<> BossLevelEvent;
    /// A touch has become a drag; once for each turning gunman.
    Engine::Event<> InputOverridePopup;
    /// The camera sets off for the next stage.
    Engine::Event<> PipNotification;
    /// A stage has appeared.
    Engine::Event<> FinishedLoading;
    /// An aim line starts or stops hitting anything. One that bounces into the open sends both every frame.
    Engine::Event<bool> AimingPerson;
    /// The camera has reached the next stage.
    Engine::Event<> LevelTransitionFinished;
    /// Knocks out the remaining enemies.
    Engine::Event<> DefeatEverybody;
    /// Shows or hides the tutorial's hand.
    Engine::Event<bool> ShowFTUEHand;
    /// The showcase gunman is to be shot.
    Engine::Event<> ShowNewCosmetic;
    Engine::Event<> GemValueChanged;
    Engine::Event<> FTUEClosed;
    /// A stage is won. Raised before the stage index advances.
    Engine::Event<> LevelComplete;
    Engine::Event<> StageComplete;
    Engine::Event<> GameOver;
    Engine::Event<> RestartedGame;
    /// The player has left the start screen. The kit hears it too.
    Engine::Event<>& GameStarted = TQGameplay::GameFlowEvents::Get().GameStarted;

    static void SendShootEvent() { Get().ShootEvent.Raise(); }
    static void SendResetLevelEvent() { Get().ResetLevelEvent.Raise(); }
    static void SendPostResetLevelEvent() { Get().PostResetLevelEvent.Raise(); }
    static void SendWorldCompleteEvent() { Get().WorldCompleteEvent.Raise(); }
    static void SendBossKilledEvent() { Get().BossKilledEvent.Raise(); }
    static void SendLevelFailedEvent() { Get().LevelFailedEvent.Raise(); }
    static void SendBossLevelEvent() { Get().BossLevelEvent.Raise(); }
    static void SendInputOverridePopupEvent() { Get().InputOverridePopup.Raise(); }
    static void SendPipNotificationEvent() { Get().PipNotification.Raise(); }
    static void SendFinishedLoadingLevelEvent() { Get().FinishedLoading.Raise(); }
    static void SendAimingPersonEvent(bool aiming) { Get().AimingPerson.Raise(aiming); }
    static void SendLevelTransitionFinishedEvent() { Get().LevelTransitionFinished.Raise(); }
    static void SendDefeatEverybodyEvent() { Get().DefeatEverybody.Raise(); }
    static void SendShowFTUEHand(bool ftueShow) { Get().ShowFTUEHand.Raise(ftueShow); }
    static void SendShowNewCosmetic() { Get().ShowNewCosmetic.Raise(); }
    static void SendGemValueChangedEvent() { Get().GemValueChanged.Raise(); }
    static void SendFTUEClosed() { Get().FTUEClosed.Raise(); }
    static void SendLevelCompleteEvent() { Get().LevelComplete.Raise(); }
    static void SendStageCompleteEvent() { Get().StageComplete.Raise(); }
    static void SendGameOverEvent() { Get().GameOver.Raise(); }
    static void SendRestartGameEvent() { Get().RestartedGame.Raise(); }
    static void SendGameStartedEvent() { Get().GameStarted.Raise(); }
};

}  // namespace Trackmire
