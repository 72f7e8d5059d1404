#pragma once

#include <functional>
#include <string>

#include "core/scene/MonoSingleton.h"

/// Lets the player earn the kit's next cosmetic bit by bit: a saved percentage for each cosmetic, and the pop-up that
/// adds to it after a level.
class ProgressRewardManager final : public TQCore::Utils::MonoSingleton<ProgressRewardManager> {
public:
    static constexpr float TARGET_PERCENT = 100;

    /// `AdRewardShown` means that the cosmetic was awarded, with or without a video.
    enum class Result { AdRewardShown, RewardRejected, RewardInProgress, PopupNotShown };
    using ResultCallback = std::function<void(Result)>;

    struct Events : Engine::AppState<Events> {
        Engine::Event<> ItemFillStartedEvent;
        /// Carries the client id.
        Engine::Event<const std::string&> ItemFillEndedEvent;
    };
    static void SendItemFillStartedEvent() { Events::Get().ItemFillStartedEvent.Raise(); }
    static void SendItemFillEndedEvent(const std::string& clientID) {
        Events::Get().ItemFillEndedEvent.Raise(clientID);
    }

    bool IsEnabled() const;
    int GetRewardIncreaseForLevel(int levelCompletionIndex) const;
    int GetDefaultReward() const;

    float GetRewardProgressFromClientID(const std::string& clientID) const;
    void SetNewProgressForClientID(const std::string& clientID, float progress);
    bool HasProgressedEnoughToUnlock(const std::string& clientID) const {
        return GetRewardProgressFromClientID(clientID) >= TARGET_PERCENT;
    }
    void UserSkippedReward(const std::string& clientID) { SetNewProgressForClientID(clientID, 0); }

    /// Shows the pop-up if there is something to earn. `callback` is not called when one is showing already, nor when
    /// the back button closes it.
    void TryDoUnlockFlow(int levelForOverride, ResultCallback callback);
};
