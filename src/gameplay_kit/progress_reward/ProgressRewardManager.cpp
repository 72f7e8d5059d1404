/*
 * Holds the rules and the saved state behind the reward pop-up: how much a level adds, how far
 * each cosmetic has come, and whether the pop-up may open. TryDoUnlockFlow is the way in; once the
 * pop-up is open, its item reads the increase and writes the new percentage back through this
 * class.
 */
#include "gameplay_kit/progress_reward/ProgressRewardManager.h"

#include "core/facade/Tarvok.h"
#include "gameplay_kit/BucketGameplaySubmodule.h"
#include "gameplay_kit/cosmetics/CosmeticManager.h"
#include "gameplay_kit/progress_reward/PopUpProgressReward.h"
#include "settings/Settings.h"
#include "settings/blocks/game/ProgressRewardSettings.h"

using TQGameplay::PopUpProgressReward;

REGISTER_COMPONENT(ProgressRewardManager);

bool ProgressRewardManager::IsEnabled() const {
    return Settings::ProgressReward()->isEnabled;
}

int ProgressRewardManager::GetRewardIncreaseForLevel(int levelCompletionIndex) const {
    const auto settings = Settings::ProgressReward();
    const auto& overrides = settings->progressTowardsRewardOverride;
    // A negative level turns into a huge index and so gets the default.
    const auto index = static_cast<size_t>(levelCompletionIndex);
    // A negative override means the default, while 0 is a real override that adds nothing. With
    // overrides 20 and -1, level 0 adds 20, and levels 1 and 5 add the default.
    return index < overrides.size() && overrides[index] >= 0 ? overrides[index] : GetDefaultReward();
}

int ProgressRewardManager::GetDefaultReward() const {
    return Settings::ProgressReward()->progressTowardsRewardDefault;
}

float ProgressRewardManager::GetRewardProgressFromClientID(const std::string& clientID) const {
    // The client id keeps a separate percentage for each cosmetic, 0 until one is saved.
    return Tarvok::GetFloat(BucketGameplaySubmodule::PROGRESS_REWARD_CURRENT_PERCENT, 0, clientID);
}

void ProgressRewardManager::SetNewProgressForClientID(const std::string& clientID, float progress) {
    Tarvok::SetFloat(BucketGameplaySubmodule::PROGRESS_REWARD_CURRENT_PERCENT, progress, clientID);
}

void ProgressRewardManager::TryDoUnlockFlow(int levelForOverride, ResultCallback callback) {
    if (!TQGameplay::CosmeticManager::Instance().HasUnlockedAllItemsInCosmeticOrder()) {
        if (PopUpProgressReward::IsShowing()) return;
        auto* popUp = IsEnabled()
                          ? PopUpProgressReward::ShowPopup<PopUpProgressReward>(PopUpProgressReward::PREFAB_NAME)
                          : nullptr;
        if (popUp) return popUp->Config(levelForOverride, std::move(callback));
    }
    // Reached when everything is unlocked, the feature is off or the pop-up could not be made, so
    // the caller can go on.
    if (callback) callback(Result::PopupNotShown);
}
