/*
 * Plays the animations of a key icon; spending or restoring a key merely switches its scene object
 * off or on.
 */
#include "gameplay_kit/prize_box/PrizeBoxKeyCell.h"

#include "core/facade/Tarvok.h"
#include "core/ui/UIAnimator.h"

namespace TQGameplay {

REGISTER_COMPONENT(PrizeBoxKeyCell);

void PrizeBoxKeyCell::Describe(Engine::Fields<PrizeBoxKeyCell>& fields) {
    fields.Field("anim", &PrizeBoxKeyCell::m_anim);
}

void PrizeBoxKeyCell::PlayRewardedAnim(Engine::Action callBack) {
    // The sound and the caller's action wait for the animation's callback. The action is moved
    // into the lambda because it must outlive this call, and it may be empty.
    m_anim->PlayAnimation(ANIM_PRIZECHEST_KEYAWARDED, [callBack = std::move(callBack)] {
        Tarvok::PlayOneShotSFX(TQAudio::Sounds().PrizeBoxKeyUnlocked);
        if (callBack) callBack();
    });
}

void PrizeBoxKeyCell::PlayLockedAnim() {
    m_anim->PlayAnimation(ANIM_PRIZECHEST_KEYLOCKED);
}

void PrizeBoxKeyCell::PlayUnlockedAnim() {
    m_anim->PlayAnimation(ANIM_PRIZECHEST_KEYUNLOCKED);
}

}  // namespace TQGameplay
