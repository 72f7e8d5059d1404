#pragma once

#include "engine/Engine.h"

namespace TQCore::UI {
class UIAnimator;
}

namespace TQGameplay {

/// One key icon: in the prize pop-up, or wherever a game shows the keys collected so far.
class PrizeBoxKeyCell final : public Engine::Component {
public:
    static constexpr auto ANIM_PRIZECHEST_KEYIDLE = "PrizeChest-KeyIdle";
    static constexpr auto ANIM_PRIZECHEST_KEYAWARDED = "PrizeChest-KeyAwarded";
    static constexpr auto ANIM_PRIZECHEST_KEYLOCKED = "PrizeChest-KeyLocked";
    static constexpr auto ANIM_PRIZECHEST_KEYUNLOCKED = "PrizeChest-KeyUnlocked";

    static void Describe(Engine::Fields<PrizeBoxKeyCell>& fields);

    void UseKey() { Object().SetActive(false); }
    void ShowKey() { Object().SetActive(true); }
    void PlayRewardedAnim(Engine::Action callBack);
    void PlayLockedAnim();
    void PlayUnlockedAnim();

private:
    Engine::Handle<TQCore::UI::UIAnimator> m_anim;
};

}  // namespace TQGameplay
