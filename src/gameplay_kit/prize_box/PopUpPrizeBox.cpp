/*
 * Runs a prize box visit from the first key to the payout. A pressed box asks `CanOpenMore`, takes
 * its prize from `GetNextUnlockValue`, hands back the money or the cosmetic's id, and then calls
 * `OpenBox`. When the keys run out, a routine waits for the opening animations and either offers a
 * video for more keys or closes the pop-up. Prizes gather in members until `Commit` writes them
 * out.
 */
#include "gameplay_kit/prize_box/PopUpPrizeBox.h"

#include "core/facade/Tarvok.h"
#include "core/ui/UIAnimator.h"
#include "core/utils/ListExtensions.h"
#include "engine/ui/Image.h"
#include "gameplay_kit/BucketGameplaySubmodule.h"
#include "gameplay_kit/collections/LoopIndex.h"
#include "gameplay_kit/cosmetics/CosmeticManager.h"
#include "gameplay_kit/currency/SimpleBank.h"
#include "gameplay_kit/prize_box/PrizeBoxCell.h"
#include "gameplay_kit/prize_box/PrizeBoxKeyCell.h"
#include "platform/data/Saturating.h"
#include "settings/Settings.h"
#include "settings/blocks/game/PrizeBoxSettings.h"

namespace TQGameplay {
namespace {

using Keys = BucketGameplaySubmodule;

// Set at the end of `Config` and cleared on destruction. `PrizeManager` asks for it through
// `IsShowing` before it starts a visit.
Engine::Handle<PopUpPrizeBox>& Showing() {
    return Engine::State<Engine::Handle<PopUpPrizeBox>>();
}

}  // namespace

REGISTER_COMPONENT(PopUpPrizeBox);

void PopUpPrizeBox::Describe(Engine::Fields<PopUpPrizeBox>& fields) {
    fields.Inherit<PopUpBase>()
        .Field("cell", &PopUpPrizeBox::m_cell)
        .Field("key", &PopUpPrizeBox::m_key)
        .Field("cellGrid", &PopUpPrizeBox::m_cellGrid)
        .Field("keyGrid", &PopUpPrizeBox::m_keyGrid)
        .Field("moreKeys", &PopUpPrizeBox::m_moreKeys)
        .Field("moreKeysAnim", &PopUpPrizeBox::m_moreKeysAnim)
        .Field("closeButton", &PopUpPrizeBox::m_closeButton)
        .Field("bestUnlock", &PopUpPrizeBox::m_bestUnlock)
        .Field("bestFallback", &PopUpPrizeBox::m_bestFallback)
        .Operation("OnMoreKeysPressed", &PopUpPrizeBox::OnMoreKeysPressed)
        .Operation("OnClosePrizePopUpPressed", &PopUpPrizeBox::OnClosePrizePopUpPressed);
}

bool PopUpPrizeBox::IsShowing() {
    return static_cast<bool>(Showing());
}

// To be called once for a pop-up, before any box is pressed: each call adds another full set of
// cells and keys.
void PopUpPrizeBox::Config(const PrizeManager::Prizes& unlocks) {
    m_moreKeys->SetActive(false);
    m_closeButton->SetActive(false);
    m_unlocks = unlocks;
    TrySetBestUnlock();
    for (int i = 0; i < NUMBER_OF_CELLS; ++i) {
        m_cells.emplace_back(&m_cell.InstantiateAs<PrizeBoxCell>(m_cellGrid.Get()))->Config(*this);
    }
    for (int i = 0; i < NUMBER_OF_KEYS; ++i)
        m_keys.emplace_back(&m_key.InstantiateAs<PrizeBoxKeyCell>(m_keyGrid.Get()));
    Showing() = this;
    StartRoutine(WiggleBoxes());
}

Cosmetic PopUpPrizeBox::GetBestUnlock() const {
    return CosmeticManager::Instance().GetNextUnlock(true);
}

void PopUpPrizeBox::TrySetBestUnlock() {
    const Cosmetic best = GetBestUnlock();
    m_bestUnlock->SetSprite(best ? best->displayImage : m_bestFallback);
}

Engine::Routine PopUpPrizeBox::WiggleBoxes() {
    for (;;) {
        co_await Engine::WaitForSeconds(TIME_BETWEEN_WIGGLES);
        // The pick may fall on an open box, which ignores it; that round then passes without a
        // wiggle.
        TQCore::Utils::ListExtensions::GetRandom(m_cells)->Wiggle();
    }
}

int PopUpPrizeBox::GetCosmeticUnlockIndex() const {
    const auto settings = Settings::PrizeBox();
    // Visits are counted on closing, so this number stays the same throughout a visit.
    const int visits = Tarvok::GetInt(Keys::VISITS_TO_PRIZE_BOX_SCREEN, 0);
    // New settings can take the order away in the middle of a visit.
    return LoopEntry(settings->cosmeticUnlockOrder, visits, settings->repeatLastCosmeticUnlockOrder).value_or(-1);
}

int PopUpPrizeBox::GetNextUnlockValue() {
    // Each call uses up an opening, also when the cosmetic takes its place. If opening 4 gives the
    // cosmetic, the amount at index 4 is never paid.
    const int opening = m_unlockIndex++;
    if (!m_forceCosmeticApplied && GetBestUnlock() &&
        !CosmeticManager::Instance().HasUnlockedAllItemsInCosmeticOrder()) {
        // After enough visits without a cosmetic, the first opening gives it whatever the order
        // says: with a limit of 3, that is the visit that starts with the counter at 3. The flag
        // then keeps the later openings of this visit to money.
        m_forceCosmeticApplied = Tarvok::GetInt(Keys::VISITS_TO_PRIZE_BOX_SCREEN_NO_COSMETIC, 0) >=
                                 Settings::PrizeBox()->forceCosmeticAfterX;
        if (m_forceCosmeticApplied || opening == GetCosmeticUnlockIndex()) return COSMETIC_PRIZE;
    }
    // `CanOpenMore` keeps the opening below 9; beyond that `at` would throw.
    return m_unlocks.at(static_cast<size_t>(opening));
}

void PopUpPrizeBox::AddToPrizeMoney(int money) {
    // A very large sum stays at the limit of int instead of overflowing.
    m_prizeMoney = Platform::SaturatingAdd(m_prizeMoney, money);
}

void PopUpPrizeBox::OpenBox() {
    ++m_cellsWaitingToOpenFinish;
    // Keys are spent from the last to the first: the index runs 2, 1, 0 and then -1, which makes
    // `CanOpenMore` refuse further boxes.
    m_keys.at(static_cast<size_t>(m_keyIndex--))->UseKey();
    if (m_keyIndex >= 0) return;
    // Three keys at the start and three for each of two videos have opened all nine boxes by now,
    // so there is nothing left to offer.
    if (m_numberOfRewardVideosWatched >= MAX_REWARD_VIDEOS) {
        StartRoutine(CloseAfterLastBox());
        return;
    }
    // The offer made before the last video may still be counting down. Left running, it could
    // bring up the close button before the new offer is due.
    m_closeDelay.Stop();
    m_closeButton->SetActive(false);
    m_closeDelay = StartRoutine(OfferMoreKeys());
}

// Checks once a frame. The count rises in `OpenBox` and falls when a box's opening animation
// reports back.
Engine::Routine PopUpPrizeBox::WaitUntilResolved() const {
    while (!IsScreenResolved()) co_await Engine::NextFrame();
}

Engine::Routine PopUpPrizeBox::OfferMoreKeys() {
    co_await WaitUntilResolved();
    ShowMoreKeysButton();
    co_await Engine::WaitForSeconds(GetNoThanksDelayTime());
    m_closeButton->SetActive(true);
}

Engine::Routine PopUpPrizeBox::CloseAfterLastBox() {
    co_await WaitUntilResolved();
    co_await Engine::WaitForSeconds(CLOSE_DELAY);
    OnClosePrizePopUpPressed();
}

float PopUpPrizeBox::GetNoThanksDelayTime() const {
    // Milliseconds are cut down to whole seconds: 2500 gives 2, and 999 gives no delay.
    const int64_t wholeSeconds = Settings::PrizeBox()->timeBeforeNoThanksAppears / 1000;
    return static_cast<float>(wholeSeconds);
}

void PopUpPrizeBox::ShowMoreKeysButton() {
    Tarvok::IncreaseRewardAdOfferedCount();
    m_moreKeys->SetActive(true);
    m_moreKeysAnim->PlayAnimation(ANIM_DOUBLEBUTTON_INTRO);
}

void PopUpPrizeBox::OnMoreKeysPressed() {
    if (m_committed) return;  // during the outro a video could earn nothing
    Tarvok::ShowRewardAd(Settings::PrizeBox()->adLocation, Engine::Bind(this, &PopUpPrizeBox::OnAdSuccess),
                         Engine::Bind(this, &PopUpPrizeBox::OnAdFailed));
    // Does not wait for an answer from the ad, so the player can still leave if none comes.
    m_closeButton->SetActive(true);
}

void PopUpPrizeBox::OnAdSuccess() {
    ++m_numberOfRewardVideosWatched;
    m_moreKeys->SetActive(false);
    m_closeButton->SetActive(false);
    // Only the keys start again. `m_unlockIndex` goes on, so the first box after the first video
    // is opening 3.
    m_keyIndex = NUMBER_OF_KEYS - 1;
    for (const auto& key : m_keys) key->ShowKey();
}

void PopUpPrizeBox::OnClosePrizePopUpPressed() {
    // The button and `CloseAfterLastBox` can both get here; only the first call pays.
    if (std::exchange(m_committed, true)) return;
    Commit();
    Close();
}

void PopUpPrizeBox::Commit() const {
    // The next visit continues in the prize order after the boxes opened in this one, including
    // the one that held the cosmetic.
    Tarvok::IncrementAndSetInt(Keys::PRIZE_BOX_CURRENT_INDEX, {}, m_unlockIndex);
    SimpleBank::Instance().AddMoney(m_prizeMoney);
    Tarvok::IncrementAndSetInt(Keys::VISITS_TO_PRIZE_BOX_SCREEN);
    // All keys go, not just three: a player who came with 5 also leaves with 0.
    Tarvok::SetInt(Keys::PRIZE_BOX_KEYS, 0);
    if (m_clientIDOfUnlock.empty()) {
        Tarvok::IncrementAndSetInt(Keys::VISITS_TO_PRIZE_BOX_SCREEN_NO_COSMETIC);
    } else {
        Tarvok::SetInt(Keys::VISITS_TO_PRIZE_BOX_SCREEN_NO_COSMETIC, 0);
        // Last, as it writes to storage: the prizes must not get there without the spent keys.
        CosmeticManager::Instance().UnlockItemWithClientID(m_clientIDOfUnlock, true);
    }
}

void PopUpPrizeBox::OnDestroyed() {
    SendPopUpClosed(!m_clientIDOfUnlock.empty(), m_prizeMoney);
    // Lets `TryDoUnlockFlow` start another visit.
    Showing() = nullptr;
    PopUpBase::OnDestroyed();
}

}  // namespace TQGameplay
