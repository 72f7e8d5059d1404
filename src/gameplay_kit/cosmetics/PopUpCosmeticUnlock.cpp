/*
 * Shows a cosmetic's picture and name, then closes on the button or on a timer. `Config` must come
 * first, since closing relies on the data and the award flag it stores.
 */
#include "gameplay_kit/cosmetics/PopUpCosmeticUnlock.h"

#include "core/facade/Tarvok.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay_kit/cosmetics/CosmeticManager.h"

namespace TQGameplay {

REGISTER_COMPONENT(PopUpCosmeticUnlock);

void PopUpCosmeticUnlock::Describe(Engine::Fields<PopUpCosmeticUnlock>& fields) {
    fields.Inherit<PopUpBase>()
        .Field("displayImage", &PopUpCosmeticUnlock::m_displayImage)
        .Field("displayName", &PopUpCosmeticUnlock::m_displayName)
        .Operation("OnCloseButtonPressed", &PopUpCosmeticUnlock::OnCloseButtonPressed);
}

void PopUpCosmeticUnlock::Config(Cosmetic unlockData, Engine::Action closeCallback, Closing closing) {
    m_unlockData = std::move(unlockData);
    m_closeCallback = std::move(closeCallback);
    m_autoAwardUnlock = closing.awardOnClose;
    // `unlockData` must not be null. The picture is required too, while the name text may be left
    // out.
    m_displayImage->SetSprite(m_unlockData->displayImage);
    if (m_displayName) m_displayName->SetText(Tarvok::GetLocalisedText(m_unlockData->localKey));
    if (closing.autoClose) StartRoutine(DelayedClose());
}

void PopUpCosmeticUnlock::OnCloseButtonPressed() {
    // Stops a waiting `DelayedClose`, which would otherwise award and close again and run the
    // callback.
    StopAllRoutines();
    TryAwardPrize();
    Close();
}

Engine::Routine PopUpCosmeticUnlock::DelayedClose() {
    co_await Engine::WaitForSeconds(CLOSED_DELAY);
    // Awarded before the callback, which can thus count on the unlock having been tried.
    TryAwardPrize();
    Engine::CallOnce(m_closeCallback);
    Close();
}

void PopUpCosmeticUnlock::TryAwardPrize() const {
    // The `true` asks for the new item to be equipped as well.
    if (m_autoAwardUnlock) CosmeticManager::Instance().UnlockItemWithClientID(m_unlockData->clientID, true);
}

}  // namespace TQGameplay
