/*
 * Shows a new hit effect and settles how the player gets it: bought with gems or earned with a
 * rewarded video. Config keeps the cosmetic, takes over the showcase set and starts the matching
 * animation; the animation event handlers then drive the shot, the slow motion, the countdown and
 * the charge. Claiming plays the video and unlocks the cosmetic, missing out skips it, and both
 * leave through AnimOutAndClose. OnDestroyed restores time, collects a payment still due, runs the
 * closing callback and destroys the set.
 */
#include "game/screens/cosmetics/PopUpEffectUnlock.h"

#include "core/events/CoreEvents.h"
#include "core/facade/Tarvok.h"
#include "core/ui/PauseTimeScale.h"
#include "core/ui/UIAnimator.h"
#include "engine/render/Camera.h"
#include "engine/scene/loop/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/AdLocations.h"
#include "game/screens/cosmetics/CountDownValue.h"
#include "game/screens/cosmetics/NewUnlockScene.h"
#include "game/screens/gems/GemManager.h"
#include "game/stage/GameplayEvents.h"
#include "gameplay_kit/currency/SimpleBank.h"
#include "settings/Settings.h"

namespace Trackmire {

using TQCore::UI::PauseTimeScale;

REGISTER_COMPONENT(PopUpEffectUnlock);

void PopUpEffectUnlock::Describe(Engine::Fields<PopUpEffectUnlock>& fields) {
    fields.Inherit<PopUpBase>()
        .Field("coundDownValue", &PopUpEffectUnlock::m_coundDownValue)
        .Field("cosmeticNames", &PopUpEffectUnlock::m_cosmeticNames)
        .Field("cosmeticDisplayImages", &PopUpEffectUnlock::m_cosmeticDisplayImages)
        .Field("showcaseImage", &PopUpEffectUnlock::m_showcaseImage)
        .Field("missOutButton", &PopUpEffectUnlock::m_missOutButton)
        .Field("anim", &PopUpEffectUnlock::m_anim)
        .Operation("OnClaimPressed", &PopUpEffectUnlock::OnClaimPressed)
        .Operation("OnMissOutPressed", &PopUpEffectUnlock::OnMissOutPressed)
        .Operation("AnimEventSendShootEvent", &PopUpEffectUnlock::AnimEventSendShootEvent)
        .Operation("AnimEventSFX", &PopUpEffectUnlock::AnimEventSFX)
        .Operation("AnimEventLoopVisuals", &PopUpEffectUnlock::AnimEventLoopVisuals)
        .Operation("AnimEventCountdown", &PopUpEffectUnlock::AnimEventCountdown)
        .Operation("AnimEventSpeedTimeUp", &PopUpEffectUnlock::AnimEventSpeedTimeUp);
}

void PopUpEffectUnlock::Config(Engine::SceneObject& newUnlockScene, const ProjectCosmetics::Cosmetic& cosmetic,
                               ProjectCosmetics::Asset cosmeticScriptable, Engine::Action closedCallback,
                               bool useRewardAd) {
    Tarvok::IncreaseRewardAdOfferedCount();
    m_closedCallBack = std::move(closedCallback);
    m_currentUnlockingCosmetic = cosmetic;
    m_currentCosmeticScriptable = std::move(cosmeticScriptable);
    // Decides whether quitting or closing still collects the price; an effect offered for a video
    // is not charged on those paths.
    m_bought = !useRewardAd;
    SetShowcase(newUnlockScene);
    // Shows the price, say 500, ready to run down to 0 at the countdown event.
    m_coundDownValue->Config(cosmetic.cost, 0, {});
    SetupDisplayNameAndIcon(*m_currentCosmeticScriptable);

    // Quitting must not give the effect away, and by then singletons can no longer be made.
    TQCore::Events::CoreEvents::Get().highPriorityOnApplicationQuit.Add(this, &PopUpEffectUnlock::ChargeIfBought);
    // Called only so that both exist before a quit; the results are not used.
    GemManager::Instance();
    TQGameplay::SimpleBank::Instance();

    if (!m_anim) return;
    if (useRewardAd) {
        // The delay of the miss-out button starts only when this animation has finished.
        m_anim->PlayAnimation(ANIM_NEW_EFFECT_CLAIM_IN,
                              Engine::Bind(this, [this] { StartRoutine(ShowMissOutButtonOnDelay()); }));
    } else {
        m_anim->PlayAnimation(ANIM_NEW_EFFECT_IN, Engine::Bind(this, &PopUpEffectUnlock::OnAnimFinished));
    }
}

void PopUpEffectUnlock::SetShowcase(Engine::SceneObject& newUnlockScene) {
    m_newUnlockScene = &newUnlockScene;
    const auto* camera = newUnlockScene.GetComponentInChildren<Engine::Camera>();
    // The image shows what the set's camera renders, so it must be pointed at the texture of each
    // new set.
    if (camera && m_showcaseImage) m_showcaseImage->SetTexture(camera->TargetTexture());
}

void PopUpEffectUnlock::SetupDisplayNameAndIcon(const ProjectCosmeticScriptable& cosmeticScriptable) const {
    for (const auto& name : m_cosmeticNames)
        name->SetText(Tarvok::GetLocalisedText(cosmeticScriptable.localisationName));
    for (const auto& image : m_cosmeticDisplayImages) image->SetSprite(cosmeticScriptable.displayImage);
}

Engine::Routine PopUpEffectUnlock::ShowMissOutButtonOnDelay() {
    // The setting is in milliseconds and the fraction is dropped: 2500 waits 2 seconds, 999 none.
    const int64_t wholeSeconds = Settings::Cosmetics()->timeBeforeMissOutShown / 1000;
    co_await Engine::WaitForSeconds(static_cast<float>(wholeSeconds));
    m_missOutButton->SetActive(true);
}

void PopUpEffectUnlock::OnClaimPressed() {
    const Engine::Action leave = Engine::Bind(this, &PopUpEffectUnlock::AnimOutAndClose);
    // The video usually outlasts the pop-up.
    const auto reward = [cosmetic = m_currentUnlockingCosmetic, leave] {
        // The cosmetic was captured by value, so the unlock needs no field of the pop-up.
        ProjectCosmetics::Instance().UnlockCosmetic(cosmetic);
        leave();
    };
    Tarvok::ShowRewardAd(AdLocations::REWARD_NEW_EFFECT, reward, leave);
}

void PopUpEffectUnlock::OnMissOutPressed() {
    ProjectCosmetics::Instance().SkipCosmetic(m_currentUnlockingCosmetic);
    AnimOutAndClose();
}

void PopUpEffectUnlock::AnimOutAndClose() {
    if (m_anim)
        m_anim->PlayAnimation(ANIM_NEW_EFFECT_CLAIM_OUT, Engine::Bind(this, &PopUpEffectUnlock::OnAnimFinished));
}

void PopUpEffectUnlock::AnimEventSendShootEvent() {
    // Time slows before the event goes out, so that the shot is seen in slow motion.
    // CountDownValue counts game time and slows with it.
    PauseTimeScale::SetUnlessPaused(SLOW_TIME_DOWN);
    GameplayEvents::SendShowNewCosmetic();
}

void PopUpEffectUnlock::AnimEventSFX() {
    Tarvok::PlaySFX(TQAudio::Sounds().NewUnlock);
}

void PopUpEffectUnlock::AnimEventLoopVisuals() {
    // At once, or the old gunman would be shot again with the new one.
    if (m_newUnlockScene) m_newUnlockScene->DestroyImmediately();
    NewUnlockScene& showcase = ProjectCosmetics::Instance().SpawnNewUnlock();
    // The new gunman has no effect until this call, so it must come before the shoot event.
    showcase.Config(*m_currentCosmeticScriptable);
    SetShowcase(showcase.Object());
    AnimEventSendShootEvent();
}

void PopUpEffectUnlock::AnimEventCountdown() {
    m_coundDownValue->Countdown();
    // The price is taken as the count starts; the running number is only for display.
    ChargeOnce();
    Tarvok::PlaySFX(TQAudio::Sounds().Gems);
}

void PopUpEffectUnlock::AnimEventSpeedTimeUp() {
    PauseTimeScale::SetUnlessPaused(1);
}

void PopUpEffectUnlock::ChargeOnce() {
    // The countdown, a quit and the destruction can all lead here. The flag is set before
    // spending, so the gems go only once.
    if (!std::exchange(m_charged, true)) GemManager::Instance().SpendGems(m_currentUnlockingCosmetic.cost);
}

void PopUpEffectUnlock::ChargeIfBought() {
    if (m_bought) ChargeOnce();
}

void PopUpEffectUnlock::OnDestroyed() {
    // At a quit, the charge is left to the quit event, as singletons can no longer be made here.
    if (!Engine::Runtime::IsQuitting()) {
        Engine::Guarded("closing the new effect's pop-up", [this] {
            // Puts time back in case the pop-up goes away between the shot and the speed-up event.
            AnimEventSpeedTimeUp();
            ChargeIfBought();
            // Comes after the charge, so that whatever follows starts with the price already
            // taken.
            Engine::CallOnce(m_closedCallBack);
        });
    }
    PopUpBase::OnDestroyed();
    // The pop-up owns the set, whether it came from Config or from AnimEventLoopVisuals.
    if (m_newUnlockScene) m_newUnlockScene->Destroy();
}

}  // namespace Trackmire
