#pragma once

#include "engine/Engine.h"

namespace Engine {
class Text;
}
namespace TQCore::UI {
class UIAnimator;
}

namespace Trackmire {

/// The first stage's hint: to drag until the aim line hits something, and then to shoot. Once it has been disabled, as
/// a win does, it reacts no more.
class FTUEinteractive final : public Engine::Component {
public:
    static constexpr auto ANIM_FTUEHANDSWIPE = "FTUEHandSwipe";
    static constexpr auto ANIM_FTUEHANDTOUCH = "FTUEHandTouch";
    static constexpr auto ANIM_IN = "In";

    static void Describe(Engine::Fields<FTUEinteractive>& fields);

    void MoveToAim();
    void TapToSHoot();

private:
    void OnCreated() override;
    void OnFirstFrame() override { MoveToAim(); }
    void OnDisabled() override;
    void ShowHint(const char* textKey, const char* handState);
    void GameplayEvents_AimingPerson(bool aiming) { aiming ? TapToSHoot() : MoveToAim(); }
    void GameplayEvents_LevelComplete() { Object().SetActive(false); }

    Engine::Handle<Engine::Text> m_text;
    Engine::Handle<TQCore::UI::UIAnimator> m_animator;
    Engine::Handle<TQCore::UI::UIAnimator> m_textAnimator;
};

}  // namespace Trackmire
