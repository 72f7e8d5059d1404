#pragma once

#include <array>

#include "core/scene/MonoSingleton.h"

namespace TQGameplay {

/// The rules of the prize box: levels give keys, and three keys earn a visit to nine boxes.
class PrizeManager final : public TQCore::Utils::MonoSingleton<PrizeManager> {
public:
    static constexpr int NUMBER_OF_PRIZES = 9;
    static constexpr int KEYS_NEEDED_FOR_UNLOCK = 3;

    using Prizes = std::array<int, NUMBER_OF_PRIZES>;

    bool IsEnabled() const;
    bool WillLevelGiveKey(int level) const;
    bool TryGiveKey(int level);
    int GetKeyCount() const;

    /// The scaled prize at that place of the prize order, whose end repeats. 0 without an order.
    int GetWrappedPrize(int index) const;
    /// Prizes grow with every completed visit.
    int GetPrizeAmountScaled(int prizeAmount) const;
    /// The amounts of the next visit, in the order of opening.
    Prizes GetNextUnlocks() const;

    /// Whether it has opened the pop-up. `callback` runs when that closes, or at once when there is to be no visit; but
    /// not at all when a prize box is showing already.
    bool TryDoUnlockFlow(const Engine::Action& callback);

private:
    bool CanVisit() const;
};

}  // namespace TQGameplay
