#pragma once

#include <string>

#include "core/ui/PopUpBase.h"
#include "gameplay_kit/progress_reward/ProgressRewardManager.h"

namespace TQGameplay {

class ProgressRewardItem;

/// Lets its item fill, then offers the cosmetic if the gauge is full, or else closes by itself.
class PopUpProgressReward final : public TQCore::UI::PopUpBase {
public:
    using Result = ProgressRewardManager::Result;

    static constexpr auto PREFAB_NAME = "Prefabs/Popups/PopUpProgressReward";
    static constexpr float CONTINUE_DELAY = 2;

    static void Describe(Engine::Fields<PopUpProgressReward>& fields);
    static bool IsShowing();

    /// With no cosmetic to work towards it closes unseen, with `PopupNotShown`.
    void Config(int levelForOverride, ProgressRewardManager::ResultCallback callback);
    void SetUnlockID(std::string unlockClientID) { m_unlockClientID = std::move(unlockClientID); }
    void ProgressFlowComplete(bool hasUnlocked);

    void OnRewardVideoClicked();
    void OnRewardVideoComplete() { AwardCosmetic(true); }
    void OnNoThanksPressed();

private:
    Engine::Routine UnlockedEnding();
    Engine::Routine StillLockedEnding();
    void AwardCosmetic(bool rewardAd);
    void CloseAndTryCallback(Result result);

    Engine::Handle<ProgressRewardItem> m_progressRewardItem;
    Engine::Handle<Engine::SceneObject> m_rewardedVideoButton;
    Engine::Handle<Engine::SceneObject> m_noThanksButton;
    std::string m_unlockClientID;
    ProgressRewardManager::ResultCallback m_levelCompleteCallback;
};

}  // namespace TQGameplay
