#pragma once

#include "core/ui/PopUpBase.h"
#include "game/screens/cosmetics/ProjectCosmetics.h"

namespace Engine {
class Image;
class RawImage;
class Text;
}  // namespace Engine

namespace Trackmire {

class CountDownValue;

/// Presents a new hit effect on its showcase. Either the effect is owned already and its price is charged here, or it
/// is offered for a video. The template's clips drive the sequence through the `AnimEvent` operations.
class PopUpEffectUnlock final : public TQCore::UI::PopUpBase {
public:
    static constexpr auto TEMPLATE_PATH = "Prefabs/Popups/PopUpEffectUnlock";
    static constexpr auto ANIM_NEW_EFFECT_IN = "NewEffectIn";
    static constexpr auto ANIM_NEW_EFFECT_CLAIM_IN = "NewEffectInClaimABIntro";
    static constexpr auto ANIM_NEW_EFFECT_CLAIM_OUT = "NewEffectInClaimABOutro";
    static constexpr float SLOW_TIME_DOWN = 0.4f;

    static void Describe(Engine::Fields<PopUpEffectUnlock>& fields);

    /// The showcase ends with the pop-up. `closedCallback` runs when the pop-up is destroyed, unless the app quits.
    void Config(Engine::SceneObject& newUnlockScene, const ProjectCosmetics::Cosmetic& cosmetic,
                ProjectCosmetics::Asset cosmeticScriptable, Engine::Action closedCallback, bool useRewardAd);

    void OnClaimPressed();
    void OnMissOutPressed();

    void AnimEventSendShootEvent();
    void AnimEventSFX();
    void AnimEventLoopVisuals();
    void AnimEventCountdown();
    void AnimEventSpeedTimeUp();

private:
    void OnDestroyed() override;

    void SetShowcase(Engine::SceneObject& newUnlockScene);
    void SetupDisplayNameAndIcon(const ProjectCosmeticScriptable& cosmeticScriptable) const;
    Engine::Routine ShowMissOutButtonOnDelay();
    void AnimOutAndClose();
    void OnAnimFinished() { Close(); }
    void ChargeOnce();
    void ChargeIfBought();

    Engine::Handle<CountDownValue> m_coundDownValue;
    std::vector<Engine::Handle<Engine::Text>> m_cosmeticNames;
    std::vector<Engine::Handle<Engine::Image>> m_cosmeticDisplayImages;
    Engine::Handle<Engine::RawImage> m_showcaseImage;
    Engine::Handle<Engine::SceneObject> m_missOutButton;
    Engine::Handle<TQCore::UI::UIAnimator> m_anim;

    Engine::Handle<Engine::SceneObject> m_newUnlockScene;
    Engine::Action m_closedCallBack;
    ProjectCosmetics::Cosmetic m_currentUnlockingCosmetic;
    ProjectCosmetics::Asset m_currentCosmeticScriptable;
    /// The effect is owned already, so its price is due however the pop-up ends.
    bool m_bought = false;
    bool m_charged = false;
};

}  // namespace Trackmire
