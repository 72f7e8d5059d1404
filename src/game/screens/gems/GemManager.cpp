/*
 * Keeps the balance in the saved values and reads it from there each time, so there is no cached
 * copy to go stale.
 */
#include "game/screens/gems/GemManager.h"

#include <algorithm>

#include "core/facade/Tarvok.h"
#include "game/BucketGameplay.h"
#include "game/stage/GameplayEvents.h"
#include "gameplay_kit/currency/SimpleBank.h"

namespace Trackmire {

REGISTER_COMPONENT(GemManager);

int GemManager::gems() const {
    return Tarvok::GetInt(BucketGameplay::GEMS, 0);
}

void GemManager::AddGems(int amount) {
    ChangeBalance(amount);
    TQGameplay::SimpleBank::Instance().AddMoney(amount);
}

void GemManager::SpendGems(int amount) {
    ChangeBalance(-int64_t{amount});
    TQGameplay::SimpleBank::Instance().Purchase(amount);
}

// The sum is made in 64 bits and then clamped, so it stops at the int limits instead of wrapping.
// The new value is stored before the event, because listeners read it back.
void GemManager::ChangeBalance(int64_t change) {
    Tarvok::SetInt(BucketGameplay::GEMS, static_cast<int>(std::clamp<int64_t>(gems() + change, INT32_MIN, INT32_MAX)));
    Tarvok::Save();
    GameplayEvents::SendGemValueChangedEvent();
}

}  // namespace Trackmire
