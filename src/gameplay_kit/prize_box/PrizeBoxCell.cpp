/*
 * Handles a press on one box and shows what was in it. The box keeps no prize of its own: it asks
 * the pop-up at the moment of opening, plays the matching animation and reports the result back.
 * Between presses the pop-up makes closed boxes wiggle.
 */
#include "gameplay_kit/prize_box/PrizeBoxCell.h"

#include "core/facade/Tarvok.h"
#include "core/ui/UIAnimator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay_kit/cosmetics/PopUpCosmeticUnlock.h"
#include "gameplay_kit/prize_box/PopUpPrizeBox.h"

namespace TQGameplay {

REGISTER_COMPONENT(PrizeBoxCell);

void PrizeBoxCell::Describe(Engine::Fields<PrizeBoxCell>& fields) {
    fields.Field("anim", &PrizeBoxCell::m_anim)
        .Field("prizeAmount", &PrizeBoxCell::m_prizeAmount)
        .Field("prizeImage", &PrizeBoxCell::m_prizeImage)
        .Operation("OnPress", &PrizeBoxCell::OnPress);
}

void PrizeBoxCell::Config(PopUpPrizeBox& parent) {
    m_parent = &parent;
}

void PrizeBoxCell::OnPress() {
    // Must come before the calls below: without a key left, `OpenBox` would look up key -1 and
    // throw.
    if (m_isOpen || !m_parent->CanOpenMore()) return;
    m_isOpen = true;
    const int value = m_parent->GetNextUnlockValue();
    if (const Cosmetic cosmetic = value == PopUpPrizeBox::COSMETIC_PRIZE ? m_parent->GetBestUnlock() : nullptr) {
        RevealCosmetic(cosmetic);
    } else {
        RevealMoney(value);
    }
    // Comes after the reveal, as spending the last key can start the closing of the pop-up, which
    // by then must know the prize.
    m_parent->OpenBox();
}

void PrizeBoxCell::RevealCosmetic(const Cosmetic& cosmetic) {
    m_parent->SetUnlockID(cosmetic->clientID);
    PlayOpening(ANIM_PRIZECHESTCELL_TOPPRIZEOPEN);
    m_prizeImage->SetSprite(cosmetic->displayImage);
    if (auto* popUp = PopUpCosmeticUnlock::ShowPopup<PopUpCosmeticUnlock>(PopUpCosmeticUnlock::PREFAB_NAME)) {
        // This pop-up only presents the cosmetic. `PopUpPrizeBox::Commit` unlocks it when the
        // visit is closed, hence no award here.
        popUp->Config(cosmetic, {}, {.autoClose = true, .awardOnClose = false});
    }
    Tarvok::PlayOneShotSFX(TQAudio::Sounds().PrizeBoxTopReward);
}

void PrizeBoxCell::RevealMoney(int amount) {
    PlayOpening(ANIM_PRIZECHESTCELL_CHESTOPEN);
    m_prizeAmount->SetText(std::to_string(amount));
    m_parent->AddToPrizeMoney(amount);
    Tarvok::PlayOneShotSFX(TQAudio::Sounds().PrizeBoxCoins);
}

// The callback lowers the count that `OpenBox` raises. An opening that skipped it would leave the
// pop-up waiting, with neither an offer nor an automatic close.
void PrizeBoxCell::PlayOpening(const char* state) {
    m_anim->PlayAnimation(state, Engine::Bind(m_parent.Get(), &PopUpPrizeBox::OpenAnimFinished));
}

void PrizeBoxCell::Wiggle() {
    if (m_isOpen) return;
    m_anim->PlayAnimation(ANIM_PRIZECHESTCELL_IDLESHAKE,
                          Engine::Bind(this, [this] { m_anim->PlayAnimation(ANIM_PRIZECHESTCELL_DEFAULT); }));
}

}  // namespace TQGameplay
