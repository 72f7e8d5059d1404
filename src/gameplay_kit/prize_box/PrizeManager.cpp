/*
 * Counts keys in storage, decides when they earn a visit and works out its prizes. `TryGiveKey`
 * adds keys as levels pass; `TryDoUnlockFlow` checks them, opens the pop-up and gives it nine
 * amounts. The pop-up writes back the spent keys, the visit count and the place in the prize
 * order, which the next calculation reads.
 */
#include "gameplay_kit/prize_box/PrizeManager.h"

#include "core/facade/Tarvok.h"
#include "gameplay_kit/BucketGameplaySubmodule.h"
#include "gameplay_kit/collections/LoopIndex.h"
#include "gameplay_kit/prize_box/PopUpPrizeBox.h"
#include "platform/data/Saturating.h"
#include "settings/Settings.h"
#include "settings/blocks/game/PrizeBoxSettings.h"

namespace TQGameplay {

using Keys = BucketGameplaySubmodule;

REGISTER_COMPONENT(PrizeManager);

bool PrizeManager::IsEnabled() const {
    return Settings::PrizeBox()->enabled;
}

bool PrizeManager::WillLevelGiveKey(int level) const {
    const int64_t interval = Settings::PrizeBox()->giveKeyEveryX;  // wide, as INT_MIN % -1 overflows
    // With an interval of 5, levels 5 and 10 give a key. Level 0 would divide evenly too and is
    // ruled out; an interval of 0 gives none and must not reach the division.
    return IsEnabled() && level != 0 && interval != 0 && level % interval == 0;
}

bool PrizeManager::TryGiveKey(int level) {
    if (!WillLevelGiveKey(level)) return false;
    Tarvok::IncrementAndSetInt(Keys::PRIZE_BOX_KEYS);
    return true;
}

int PrizeManager::GetKeyCount() const {
    return Tarvok::GetInt(Keys::PRIZE_BOX_KEYS, 0);
}

int PrizeManager::GetWrappedPrize(int index) const {
    const auto settings = Settings::PrizeBox();
    return GetPrizeAmountScaled(LoopEntry(settings->prizeOrder, index, settings->repeatLastXPrizeOrder).value_or(0));
}

int PrizeManager::GetPrizeAmountScaled(int prizeAmount) const {
    // The count is of completed visits, so the first visit multiplies by 1. On the third, a scalar
    // of 1.5 turns 10 into 1.5 * 3 * 10 = 45.
    const float visit = static_cast<float>(Tarvok::GetInt(Keys::VISITS_TO_PRIZE_BOX_SCREEN, 0)) + 1;
    return Engine::RoundToInt(Settings::PrizeBox()->prizeOrderScalar * visit * static_cast<float>(prizeAmount));
}

PrizeManager::Prizes PrizeManager::GetNextUnlocks() const {
    Prizes prizes{};
    int position = Tarvok::GetInt(Keys::PRIZE_BOX_CURRENT_INDEX, 0);
    for (int& prize : prizes) {
        prize = GetWrappedPrize(position);
        // At the largest int the position stays put instead of turning negative.
        position = Platform::SaturatingAdd(position, 1);
    }
    return prizes;
}

bool PrizeManager::CanVisit() const {
    const auto settings = Settings::PrizeBox();
    return settings->enabled && GetKeyCount() >= KEYS_NEEDED_FOR_UNLOCK && !settings->prizeOrder.empty() &&
           !settings->cosmeticUnlockOrder.empty();
}

bool PrizeManager::TryDoUnlockFlow(const Engine::Action& callback) {
    // Leaves before `callback` is touched, unlike the other refusals below.
    if (PopUpPrizeBox::IsShowing()) return false;
    if (auto* popUp =
            CanVisit() ? PopUpPrizeBox::ShowPopup<PopUpPrizeBox>(PopUpPrizeBox::PREFAB_NAME, callback) : nullptr) {
        // The amounts are fixed here, so settings that change during the visit do not alter them.
        popUp->Config(GetNextUnlocks());
        return true;
    }
    if (callback) callback();
    return false;
}

}  // namespace TQGameplay
